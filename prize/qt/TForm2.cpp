#include "TForm2.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace prize {

TForm2::TForm2(QWidget* eier) : QDialog(eier) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Vinstkuponger"));
  auto* rutenett = new QGridLayout(this);
  const QStringList kolonner{QStringLiteral("Kupongnr"), QStringLiteral("Rad"), QStringLiteral("Vinst")};
  for (int k = 0; k < kolonner.size(); ++k) rutenett->addWidget(new QLabel(kolonner[k], this), 0, k);
  liste_ = new QListWidget(this);
  liste_->setObjectName(QStringLiteral("ListBox1"));
  liste_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  rutenett->addWidget(liste_, 1, 0, 1, 3);
  auto* stang = new QPushButton(QStringLiteral("&Stäng"), this);
  stang->setObjectName(QStringLiteral("BitBtn1"));
  connect(stang, &QPushButton::clicked, this, &QDialog::accept);
  rutenett->addWidget(stang, 2, 2);
  resize(260, 320);
}

void TForm2::fyll(const std::vector<std::string>& linjer) {
  liste_->clear();
  for (const std::string& l : linjer) liste_->addItem(QString::fromStdString(l));
}

}  // namespace prize
