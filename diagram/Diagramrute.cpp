#include "Diagramrute.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "platform/qt/UiTjenester.h"

namespace diagram {
namespace {

constexpr std::string_view kFilter = "PNG-bild (*.png);;SVG-bild (*.svg)";

QString qsti(const std::filesystem::path& fil) { return QString::fromStdString(fil.string()); }

// The view's size, or the size asked for before a layout has given it one.
QSize flate(const QChartView& visning) { return visning.size().expandedTo(visning.minimumSize()); }

// The chart at the view's size, drawn from its scene: the same picture whether the window has
// been shown yet or not.
void tegn(QChartView& visning, QPainter& maler) {
  const QRectF rute(QPointF(0, 0), QSizeF(flate(visning)));
  visning.chart()->resize(rute.size());
  visning.scene()->setSceneRect(rute);
  visning.scene()->render(&maler, rute, rute);
}

}  // namespace

Diagramrute::Diagramrute(QWidget* eier, QSize storrelse) : QWidget(eier) {
  visning_ = new QChartView(new QChart, this);
  visning_->setRenderHint(QPainter::Antialiasing);
  // At least the size asked for; wider when the window has room beside it.
  visning_->setMinimumWidth(storrelse.width());
  visning_->setFixedHeight(storrelse.height());
  visning_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  lagreKnapp_ = new QPushButton(QStringLiteral("Spara diagram..."), this);
  lagreKnapp_->setObjectName(QStringLiteral("SparaDiagram"));
  lagreKnapp_->setEnabled(false);
  connect(lagreKnapp_, &QPushButton::clicked, this, &Diagramrute::lagre);
  auto* knapper = new QHBoxLayout;
  knapper->addStretch();
  knapper->addWidget(lagreKnapp_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(0, 0, 0, 0);
  oppsett->addWidget(visning_);
  oppsett->addLayout(knapper);
}

void Diagramrute::vis(QChart* nytt) {
  tomt_ = nytt == nullptr;
  QChart* gammelt = visning_->chart();
  visning_->setChart(nytt ? nytt : new QChart);
  delete gammelt;
  lagreKnapp_->setEnabled(!tomt_);
}

QChart* Diagramrute::diagram() const { return visning_->chart(); }

QImage Diagramrute::bilde() const {
  QImage bilde(flate(*visning_), QImage::Format_ARGB32);
  bilde.fill(Qt::white);
  QPainter maler(&bilde);
  maler.setRenderHint(QPainter::Antialiasing);
  tegn(*visning_, maler);
  return bilde;
}

bool Diagramrute::lagrePng(const std::filesystem::path& fil) const { return bilde().save(qsti(fil), "PNG"); }

bool Diagramrute::lagreSvg(const std::filesystem::path& fil) const {
  QSvgGenerator svg;
  svg.setFileName(qsti(fil));
  svg.setSize(flate(*visning_));
  svg.setViewBox(QRect(QPoint(0, 0), flate(*visning_)));
  svg.setTitle(visning_->chart()->title());
  QPainter maler;
  if (!maler.begin(&svg)) return false;
  tegn(*visning_, maler);
  return maler.end();
}

void Diagramrute::lagre() {
  platform::ui().lagreFil("Spara diagram", "diagram.png", kFilter, this,
                          [this](const std::optional<platform::Lagringsvalg>& valg) {
                            if (!valg) return;
                            const std::filesystem::path fil = platform::medFiltersEndelse(*valg, kFilter);
                            const bool svg = fil.extension() == ".svg" ||
                                             (fil.extension() != ".png" && valg->filtertype == 1);
                            if (!(svg ? lagreSvg(fil) : lagrePng(fil)))
                              platform::ui().feil("Kan inte spara diagrammet", this, {});
                          });
}

}  // namespace diagram
