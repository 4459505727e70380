#include "Infovindu.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "module/grensesnitt/Komponentnavn.h"
#include "module/grensesnitt/Stil.h"

namespace kovanta {

namespace komp = komponent::infovindu;

Infovindu::Infovindu(QWidget* eier, int venstre, int topp) : QWidget(eier, Qt::Tool) {
  setObjectName(komp::Vindu);
  setWindowTitle(QStringLiteral("Information"));
  grid_ = new QTableWidget(14, 2, this);
  grid_->setObjectName(komp::Grid);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(18);
  grid_->setColumnWidth(0, 130);
  grid_->setColumnWidth(1, 40);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont f = stil::tekstFont(12);
  f.setFamily(QStringLiteral("Liberation Mono"));
  grid_->setFont(f);
  for (int r = 0; r < 14; ++r)
    for (int k = 0; k < 2; ++k) {
      auto* celle = new QTableWidgetItem;
      celle->setTextAlignment(k == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
      grid_->setItem(r, k, celle);
    }
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(4, 4, 4, 4);
  oppsett->addWidget(grid_);
  setFixedSize(180, 14 * 18 + 12);
  plassert_ = venstre != -100 && topp != -100 && !(venstre == 0 && topp == 0);
  if (plassert_) move(venstre, topp);
}

void Infovindu::setVisible(bool synlig) {
  if (synlig && !plassert_) {
    const QWidget* hoved = parentWidget();
    move(hoved->mapToGlobal(hoved->rect().center()) - QPoint(width() / 2, height() / 2));
    plassert_ = true;
  }
  QWidget::setVisible(synlig);
}

void Infovindu::fyll(const QStringList& tekster, const QStringList& verdier) {
  for (int r = 0; r < 14 && r < tekster.size() && r < verdier.size(); ++r) {
    grid_->item(r, 0)->setText(tekster[r]);
    grid_->item(r, 1)->setText(verdier[r]);
  }
}

}  // namespace kovanta
