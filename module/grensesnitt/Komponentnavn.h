#pragma once
// The object names of the module's windows and of their parts: the names of the window layout the
// module was drawn from. The windows set them here and the tests find the widgets by them, so a
// name has one spelling. Each window's names stand in a namespace of its own, named for the window.
#include <QString>
#include <array>

namespace kovanta::komponent {

namespace hovedvindu {
inline constexpr char Vindu[] = "Form1";
inline constexpr char Spelvalg[] = "ComboBox1";
inline constexpr char Systemnavn[] = "Systemnavn";
inline constexpr char Garantivalg[] = "TypeRed";
inline constexpr char GarantiEtikett[] = "GarantiEtikett";
inline constexpr char OptimerGaranti[] = "OptimerGaranti";
inline constexpr char Infoknapp[] = "SpeedButton5";
inline constexpr char Spelstopp[] = "Label43";
inline constexpr char Infolinje[] = "Lbl_Infotekst";
// The team labels of matches 1..13; match 10's home label is spelt so.
inline constexpr std::array<const char*, 13> Hjemmelag = {"Label1",  "Label2",  "Label3", "Label4", "Label5",
                                                          "Label6",  "Label7",  "Label8", "Label9", "label10",
                                                          "Label11", "Label12", "Label71"};
inline constexpr std::array<const char*, 13> Bortelag = {"Label13", "Label14", "Label15", "Label16", "Label17",
                                                         "Label18", "Label19", "Label20", "Label21", "Label22",
                                                         "Label23", "Label24", "Label72"};
// The number label of match 1..13.
inline QString kamp(int nr) { return QStringLiteral("Kamp%1").arg(nr); }

inline constexpr char Tegnramme[] = "SG1";
inline constexpr char Poengramme[] = "tsGrid11";
// The base-row columns left to right, and their number buttons.
inline constexpr std::array<const char*, 8> Utgangskolonner = {"sg3", "sg4", "sg5",  "sg6",
                                                               "sg7", "sg8", "sg10", "sg11"};
inline constexpr std::array<const char*, 8> Nummerknapper = {"SpeedButton12", "SpeedButton14", "SpeedButton15",
                                                             "SpeedButton16", "SpeedButton17", "SpeedButton18",
                                                             "SpeedButton26", "SpeedButton25"};
inline constexpr char BladTilbake[] = "SpeedButton19";
inline constexpr char BladFram[] = "SpeedButton13";
// The heading over a sign grid carries the grid's name with this after it.
inline constexpr char Overskrift[] = "Overskrift";

inline constexpr char MinMaxRad[] = "tsGrid1";
inline constexpr char Kategorirad[] = "tsGrid4";
inline constexpr char Tegnbetingelser1[] = "tsGrid2";
inline constexpr char Poengbetingelser1[] = "tsGrid3";
inline constexpr char Tegnbetingelser2[] = "tsGrid5";
inline constexpr char Poengbetingelser2[] = "tsGrid6";
inline constexpr char Kategoritabell[] = "tsGrid10";
inline constexpr char Kontekstmeny[] = "Kontekstmeny";

// The panel of one base-row column.
inline constexpr char Utgangspanel[] = "Panel2";
inline constexpr char Paneltittel[] = "Panel2Tittel";
inline constexpr char Paneltegn[] = "sg9";
inline constexpr char Paneltillegg[] = "tsGrid9";
inline constexpr char PanelMinMax[] = "tsGrid7";
inline constexpr char Panelkategori[] = "tsGrid8";
inline constexpr char PanelStang[] = "Stang";

inline constexpr char Sidefelt[] = "Sidefelt";
// The side bar's click area of a command (its number).
inline QString omraade(int kommando) { return QStringLiteral("Omraade%1").arg(kommando); }
inline constexpr char ValPris[] = "ValPris";
inline constexpr char Nivaavelger[] = "Nivaavelger";
}  // namespace hovedvindu

namespace framdriftsvindu {
inline constexpr char Vindu[] = "Form9";
inline constexpr char Maaler[] = "Gauge1";
inline constexpr char Avbryt[] = "BitBtn1";
// The main window's timer that moves the gauge while the window shows.
inline constexpr char Timer[] = "Timer1";
}  // namespace framdriftsvindu

namespace systemprisdialog {
inline constexpr char Vindu[] = "Automat";
inline constexpr char Systemrader[] = "Label1";
inline constexpr char SpillFor[] = "SpillFor";
inline constexpr char Andel[] = "Gauge1";
inline constexpr char Prosent[] = "GaugeProsent";
inline constexpr char Bekreft[] = "Bekreft";
inline constexpr char Ok[] = "BitBtn1";
inline constexpr char Undregrans[] = "Undregrans";
}  // namespace systemprisdialog

namespace garantivindu {
inline constexpr char Vindu[] = "Garanti";
inline constexpr char Tabell[] = "Tabell";
inline constexpr char Rattliste[] = "ListBox1";
inline constexpr char Premiesjanse[] = "Premiesjanse";
inline constexpr char Undregrans[] = "Undregrans";
inline constexpr char Stang[] = "Stang";
}  // namespace garantivindu

namespace infovindu {
inline constexpr char Vindu[] = "InfoForm";
inline constexpr char Grid[] = "InfoGrid";
}  // namespace infovindu

namespace vinstdialog {
inline constexpr char Vindu[] = "Oppd_Premie";
inline constexpr char Vinst[] = "Vinst";
inline constexpr char Spara[] = "Spara";
inline constexpr char Avbryt[] = "Avbryt";
}  // namespace vinstdialog

namespace lagredialog {
inline constexpr char Vindu[] = "Lagre";
inline constexpr char Beskrivning[] = "Beskrivning";
inline constexpr char Inlamnat[] = "Inlamnat";
// The figure of the system's line 1.. under the description.
inline QString verdi(int rad) { return QStringLiteral("Verdi%1").arg(rad); }
inline constexpr char Spara[] = "Spara";
inline constexpr char Avbryt[] = "Avbryt";
inline constexpr char Distribusjon[] = "SparaDistribusjon";
}  // namespace lagredialog

namespace apnedialog {
inline constexpr char Vindu[] = "Open";
inline constexpr char Tabell[] = "Tabell";
inline constexpr char Sammendrag[] = "Sammendrag";
inline constexpr char TaBort[] = "TaBort";
inline constexpr char UppdateraVinst[] = "UppdateraVinst";
inline constexpr char OppnaSystem[] = "OppnaSystem";
inline constexpr char Stang[] = "Stang";
inline constexpr char OppnaDistribusjon[] = "OppnaDistribusjon";
}  // namespace apnedialog

}  // namespace kovanta::komponent
