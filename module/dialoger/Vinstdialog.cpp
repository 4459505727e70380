/*
 * Builds the win dialog. The field starts with the stored win as storage::VinstFelt writes it,
 * focused and selected, so the first digit the player types replaces it. An emptied field falls
 * back to "0". verdi() hands the caller the raw text, which the caller then parses.
 */
#include "Vinstdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"
#include "storage/Systemliste.h"

namespace kovanta {

namespace komp = komponent::vinstdialog;

Vinstdialog::Vinstdialog(QWidget* eier, std::int32_t vinst)
    : QDialog(eier, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(komp::Vindu);
  setWindowTitle(QStringLiteral("Uppdatera vinst"));
  setFont(stil::tekstFont(12));

  auto* etikett = new QLabel(QStringLiteral("Fyll i vinst för systemet"), this);
  // The starting text comes from storage's own formatting of the win, which the caller later
  // parses back with storage.
  felt_ = new QLineEdit(QString::fromStdString(storage::VinstFelt(vinst)), this);
  felt_->setObjectName(komp::Vinst);
  felt_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Digits only; the field takes backspace and Escape like any field.
  felt_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), felt_));
  // A field left empty shows 0 again, selected, so the next digit replaces it.
  connect(felt_, &QLineEdit::textChanged, this, [this](const QString& tekst) {
    if (!tekst.isEmpty()) return;
    // Setting "0" fires textChanged again. That text is not empty, so the handler returns at once
    // and does not recurse.
    felt_->setText(QStringLiteral("0"));
    felt_->selectAll();
  });
  etikett->setBuddy(felt_);

  spara_ = new QPushButton(QStringLiteral("Spara"), this);
  spara_->setObjectName(komp::Spara);
  // As the default button, Spara takes Enter pressed in the field, so Enter accepts the dialog.
  spara_->setDefault(true);
  avbryt_ = new QPushButton(QStringLiteral("Avbryt"), this);
  avbryt_->setObjectName(komp::Avbryt);
  connect(spara_, &QPushButton::clicked, this, &QDialog::accept);
  connect(avbryt_, &QPushButton::clicked, this, &QDialog::reject);

  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(spara_);
  knapper->addWidget(avbryt_);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(14, 12, 14, 12);
  oppsett->addWidget(etikett);
  oppsett->addWidget(felt_);
  oppsett->addSpacing(6);
  oppsett->addLayout(knapper);
  // The laid-out size is kept, but at least 260 pixels wide, and fixed so the player cannot resize
  // the dialog.
  setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
  // Focus and selection come after the layout so the prefilled win is selected when the dialog
  // first shows.
  felt_->setFocus();
  felt_->selectAll();
}

// The text is returned unparsed. The validator admits digits of any length, and an edit never
// leaves the field empty, because the handler puts "0" back.
QString Vinstdialog::verdi() const { return felt_->text(); }

}  // namespace kovanta
