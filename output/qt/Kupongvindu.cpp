/*
 * Shows the coupon overview of the played rows in a read-only editor, and opens, saves and prints
 * it. byggListe builds the overview from the engine: its screen lines go to the editor and its
 * print lines are kept in memo1_, which is what printing uses. The font, size, column and row
 * choices and the window geometry are read from the settings on the first show and written back in
 * done. A file opened or saved as RTF or text replaces only the editor's text, and its path sets
 * the title.
 */
#include "Kupongvindu.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "Listefont.h"
#include "Skrivervalg.h"
#include "engine/Modell.h"
#include "engine/Motor.h"
#include "module/grensesnitt/Grensesnitt.h"
#include "output/Kupongoversikt.h"
#include "output/Rtf.h"
#include "output/Spilterader.h"
#include "platform/AtomiskFil.h"
#include "platform/Cp1252.h"
#include "platform/KovantaIni.h"
#include "platform/qt/Dialogkjoring.h"
#include "platform/qt/UiTjenester.h"

namespace output {
namespace {

namespace fs = std::filesystem;
namespace ini = platform::kovanta;

constexpr int kBredde = 760;
constexpr const char* kFilter = "RTF-filer (*.rtf);;Textfiler (*.txt)";
constexpr int kHoyde = 560;

// Today's date from the system clock, as YYYY-MM-DD; 32 bytes hold the widest output.
std::string kortDato() {
  const auto d = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char tekst[32];
  std::snprintf(tekst, sizeof tekst, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return tekst;
}

// The extension is compared in lower case, so "LISTA.RTF" counts as RTF and a path without an
// extension counts as text.
bool erRtf(const fs::path& fil) {
  std::string ext = fil.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".rtf";
}

}  // namespace

TMainForm::TMainForm(kovanta::Grensesnitt& hoved)
    : QDialog(&hoved.vindu(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), hoved_(hoved) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Forhåndsvisning"));
  auto* meny = new QMenuBar(this);
  auto* arkiv = meny->addMenu(QStringLiteral("&Arkiv"));
  auto* verktoy = new QToolBar(this);
  // Each QAction goes into both the menu and the tool bar, so the two share one trigger.
  const auto handling = [&](const QString& tekst, const char* navn, auto slot) {
    QAction* a = arkiv->addAction(tekst);
    a->setObjectName(QLatin1String(navn));
    verktoy->addAction(a);
    connect(a, &QAction::triggered, this, slot);
  };
  handling(QStringLiteral("&Öppna"), "FileOpen", &TMainForm::apne);
  handling(QStringLiteral("Sp&ara som"), "FileSaveAs", &TMainForm::lagreSom);
  handling(QStringLiteral("&Spara"), "FileSave", &TMainForm::lagre);
  handling(QStringLiteral("&Utskrift"), "FilePrint", &TMainForm::skrivUt);
  // Closing through accept reaches done, where the settings are stored.
  handling(QStringLiteral("Stän&g"), "FileExit", &QDialog::accept);

  fontnavn_ = new QComboBox(this);
  fontnavn_->setObjectName(QStringLiteral("FontName"));
  QStringList familier = QFontDatabase::families();
  familier.sort(Qt::CaseInsensitive);
  fontnavn_->addItems(familier);
  fontstorrelse_ = new QComboBox(this);
  fontstorrelse_->setObjectName(QStringLiteral("FontSize"));
  fontstorrelse_->setEditable(true);
  fontstorrelse_->setInsertPolicy(QComboBox::NoInsert);
  fontstorrelse_->setCompleter(nullptr);  // the size is what was typed, never a list entry it begins
  fontstorrelse_->setValidator(new Storrelsessjekk([this] { return editor_->font().pointSize(); }, fontstorrelse_));
  for (const int s : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20}) fontstorrelse_->addItem(QString::number(s));
  cbCol_ = new QComboBox(this);
  cbCol_->setObjectName(QStringLiteral("cbCol"));
  // Five entries, "3 kolumner" to "7 kolumner"; the settings keep the index 0..4.
  for (int k = 3; k <= 7; ++k) cbCol_->addItem(QStringLiteral("%1 kolumner").arg(k));
  cbRow_ = new QComboBox(this);
  cbRow_->setObjectName(QStringLiteral("cbRow"));
  // Five entries, 40 to 80 rows in steps of 10, kept by index like the columns.
  for (int r = 40; r <= 80; r += 10) cbRow_->addItem(QStringLiteral("%1 rader").arg(r));
  // The boxes have a row of their own below the tool bar: in the tool bar, a narrow window or a
  // long font name pushed them out of sight.
  fontnavn_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  fontnavn_->setMinimumContentsLength(18);
  // Both stay hidden until showEvent has restored their index from the settings.
  cbCol_->hide();
  cbRow_->hide();
  auto* valg = new QHBoxLayout;
  valg->setContentsMargins(4, 0, 4, 2);
  for (QComboBox* boks : {fontnavn_, fontstorrelse_, cbCol_, cbRow_}) valg->addWidget(boks);
  valg->addStretch();

  editor_ = new QTextEdit(this);
  editor_->setObjectName(QStringLiteral("Editor"));
  editor_->setReadOnly(true);
  editor_->setLineWrapMode(QTextEdit::NoWrap);
  editor_->setAcceptRichText(false);

  auto* oppsett = new QVBoxLayout(this);
  oppsett->setContentsMargins(0, 0, 0, 0);
  oppsett->setMenuBar(meny);
  oppsett->addWidget(verktoy);
  oppsett->addLayout(valg);
  oppsett->addWidget(editor_);
  resize(kBredde, kHoyde);
  settTittel();
}

// Runs its setup only on the first show, guarded by aktivert_. Each geometry read is given the
// window's present value.
void TMainForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (aktivert_) return;
  aktivert_ = true;
  const platform::IniFil k = hoved_.oppsett();
  setGeometry(ini::UtskriftLeft(x()).les(k), ini::UtskriftTop(y()).les(k), ini::UtskriftWidth(width()).les(k),
              ini::UtskriftHeight(height()).les(k));
  // A stored family that is not installed stays the stored choice; the box shows what is used.
  valgtFont_ = QString::fromStdString(ini::UtskriftFont.les(k));
  QStringList installerte;
  for (int i = 0; i < fontnavn_->count(); ++i) installerte << fontnavn_->itemText(i);
  // When findText finds nothing it returns -1, so the box falls back to index 0, the first family
  // in sorted order.
  fontnavn_->setCurrentIndex(std::max(0, fontnavn_->findText(visningsfamilie(valgtFont_, installerte))));
  // If the stored size cannot be parsed into a size, the setting's standard value is used.
  const int storrelse = fontstorrelse(QString::number(ini::UtskriftSize.les(k))).value_or(ini::UtskriftSize.standard);
  fontstorrelse_->setCurrentText(QString::number(storrelse));
  // Clamped to 0..4 so a stored index outside the five entries still selects one.
  cbCol_->setCurrentIndex(std::clamp(ini::UtskriftCols.les(k), 0, 4));
  cbRow_->setCurrentIndex(std::clamp(ini::UtskriftRows.les(k), 0, 4));
  cbCol_->show();
  cbRow_->show();
  // The signals are connected only after the boxes are restored, so restoring does not rebuild the
  // list or reset the font; both happen once, explicitly, at the end.
  connect(cbCol_, &QComboBox::currentIndexChanged, this, &TMainForm::byggListe);
  connect(cbRow_, &QComboBox::currentIndexChanged, this, &TMainForm::byggListe);
  // textActivated comes only from the player's own pick, so the programmatic index set above
  // leaves the stored family in valgtFont_.
  connect(fontnavn_, &QComboBox::textActivated, this, [this](const QString& familie) { valgtFont_ = familie; });
  connect(fontnavn_, &QComboBox::currentTextChanged, this, &TMainForm::settFont);
  connect(fontstorrelse_, &QComboBox::currentTextChanged, this, &TMainForm::settFont);

  settFont();
  byggListe();
}

// Every way of closing ends in done, so the choices are stored on each close. A failed write is
// only logged, and the family stored is valgtFont_, not the one shown.
void TMainForm::done(int resultat) {
  const platform::IniFil k = hoved_.oppsett();
  platform::loggFeil(ini::UtskriftFont.skriv(k, valgtFont_.toStdString()));
  platform::loggFeil(ini::UtskriftSize.skriv(k, editor_->font().pointSize()));
  platform::loggFeil(ini::UtskriftCols.skriv(k, cbCol_->currentIndex()));
  platform::loggFeil(ini::UtskriftRows.skriv(k, cbRow_->currentIndex()));
  platform::loggFeil(ini::UtskriftLeft(0).skriv(k, x()));
  platform::loggFeil(ini::UtskriftTop(0).skriv(k, y()));
  platform::loggFeil(ini::UtskriftWidth(0).skriv(k, width()));
  platform::loggFeil(ini::UtskriftHeight(0).skriv(k, height()));
  QDialog::done(resultat);
}

void TMainForm::settFont() {
  QFont f(fontnavn_->currentText());
  // A size that is being typed and does not yet parse keeps the editor's current size.
  f.setPointSize(fontstorrelse(fontstorrelse_->currentText()).value_or(editor_->font().pointSize()));
  // Asks for a fixed-pitch face when the family gives none.
  f.setStyleHint(QFont::TypeWriter);
  editor_->setFont(f);
}

// Rebuilt from the engine on each column or row change. This replaces the editor's text, even one
// opened from a file, and refills memo1_.
void TMainForm::byggListe() {
  const engine::Motor& motor = hoved_.motor();
  const int produkt = produktForSpel(motor.sys.Spel);
  const Oversiktshode hode{spelnavn(produkt), engine::Ukenummer(), kortDato(), motor.sys.Systemrekker,
                           motor.sys.Kuponger};
  const Kupongoversikt liste = kupongoversikt(hode, spilteRader(motor.rekkeliste),
                                              kolonnerForValg(cbCol_->currentIndex()),
                                              blokkerForValg(cbRow_->currentIndex()));
  QStringList skjerm;
  for (const std::string& l : liste.skjerm) skjerm << QString::fromStdString(l);
  memo1_.clear();
  for (const std::string& l : liste.utskrift) memo1_ << QString::fromStdString(l);
  editor_->setPlainText(skjerm.join(QLatin1Char('\n')));
  editor_->moveCursor(QTextCursor::Start);
}

void TMainForm::settTittel() {
  // Without a file the title reads "Ingen titel - " followed by the application name.
  const QString navn = filnavn_.empty() ? QStringLiteral("Ingen titel")
                                        : QString::fromStdString(filnavn_.filename().string());
  setWindowTitle(navn + QStringLiteral(" - ") + QGuiApplication::applicationDisplayName());
}

void TMainForm::apne() {
  platform::ui().apneFil("Öppna", {}, kFilter, this, [this](const std::optional<fs::path>& fil) {
    if (fil) les(*fil);
  });
}

void TMainForm::les(const fs::path& fil) {
  // The file is read whole, in binary. A file that cannot be opened leaves failbit set without
  // eofbit, which the check below catches.
  std::ifstream inn(fil, std::ios::binary);
  const std::string innhold{std::istreambuf_iterator<char>(inn), std::istreambuf_iterator<char>()};
  if (!inn && !inn.eof()) {
    platform::ui().feil("Kan inte öppna " + fil.string(), this, {});
    return;
  }
  QStringList linjer;
  if (erRtf(fil)) {
    for (const std::string& l : fraRtf(innhold)) linjer << QString::fromStdString(l);
  } else {
    // Non-RTF files are taken as Windows-1252 and split on LF or CR LF.
    linjer = QString::fromStdString(platform::fraCp1252(innhold)).split(QRegularExpression(QStringLiteral("\r?\n")));
  }
  editor_->setPlainText(linjer.join(QLatin1Char('\n')));
  filnavn_ = fil;
  settTittel();
}

bool TMainForm::skrivTil(const fs::path& fil) {
  std::vector<std::string> linjer;
  // The editor's text is written line by line. For text files every line, the last one too, ends
  // with CR LF.
  for (const QString& l : editor_->toPlainText().split(QLatin1Char('\n'))) linjer.push_back(l.toStdString());
  std::string innhold;
  if (erRtf(fil)) {
    innhold = tilRtf(linjer, editor_->font().family().toStdString(), editor_->font().pointSize());
  } else {
    for (const std::string& l : linjer) innhold += platform::tilCp1252(l) + "\r\n";
  }
  // Replaced whole: a save that fails half-way keeps the file there was.
  if (!platform::skrivAtomisk(fil, innhold).ok()) {
    platform::ui().feil("Kan inte spara " + fil.string(), this, {});
    return false;
  }
  // The file name and title change only after a successful write.
  filnavn_ = fil;
  settTittel();
  return true;
}

void TMainForm::lagreSom() {
  platform::ui().lagreFil("Spara som", filnavn_, kFilter, this,
                          [this](const std::optional<platform::Lagringsvalg>& valgt) {
                            if (!valgt) return;
                            // The chosen path goes through medFiltersEndelse with the filter list,
                            // and it is written only when erstatte answers yes.
                            const fs::path fil = platform::medFiltersEndelse(*valgt, kFilter);
                            platform::ui().erstatte(fil, this, [this, fil](bool ja) {
                              if (ja) skrivTil(fil);
                            });
                          });
}

void TMainForm::lagre() {
  // With no file yet, Save works as Save as.
  if (filnavn_.empty()) {
    lagreSom();
    return;
  }
  skrivTil(filnavn_);
}

void TMainForm::skrivUt() {
  velgSkriver(*this, QPrinter::ScreenResolution, [this](QPrinter& skriver) { skrivPa(skriver); });
}

void TMainForm::skrivPa(QPrinter& skriver) {
  QPainter p;
  if (!p.begin(&skriver)) {
    platform::ui().feil("Utskriften kan inte startas.", this, {});
    return;
  }
  // The editor's font is rebuilt for the printer device, so its point size fits the printer's
  // resolution.
  p.setFont(QFont(editor_->font(), p.device()));
  const int linjehoyde = p.fontMetrics().lineSpacing();
  const int hoyde = p.viewport().height();
  std::vector<std::string> linjer;
  for (const QString& l : memo1_) linjer.push_back(l.toStdString());
  bool forsteSide = true;
  // Each page from utskriftssider begins a new sheet, and a page taller than the viewport spills
  // over. With a viewport of 1000 and a line spacing of 16, 62 lines fit on a sheet, so a 70-line
  // page puts 8 on the next.
  for (const auto& side : utskriftssider(linjer)) {
    if (!forsteSide) skriver.newPage();
    forsteSide = false;
    int y = 0;
    for (const std::string& linje : side) {
      if (y + linjehoyde > hoyde) {
        skriver.newPage();
        y = 0;
      }
      // drawText takes the baseline, so the ascent is added to the line's top.
      p.drawText(0, y + p.fontMetrics().ascent(), QString::fromStdString(linje));
      y += linjehoyde;
    }
  }
  p.end();
}

void visKupongoversikt(kovanta::Grensesnitt& hoved) {
  auto* vindu = new TMainForm(hoved);
  // Opened without waiting and with no callback; the window carries the property "tag" set to 1.
  vindu->setProperty("tag", 1);
  platform::apneDialog(vindu, &hoved.vindu(), {});
}

}  // namespace output
