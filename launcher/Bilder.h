#pragma once
// The launcher's pictures, drawn with Qt: the tiled background, the side bar's tab strip, the
// start page's tiles and banners, the version-check icon and the manual covers.
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

#include "launcher/Modultabell.h"

namespace launcher::bilder {

inline constexpr int kSidefeltBredde = 44;
inline constexpr int kHoyde = 567;
inline constexpr int kPanelBredde = 748;

// The click area of each side-bar tab, relative to the side bar, in tab order (start page first).
QRect sidefeltFelt(Fane fane);
// The free length at each end of a tab's caption, which runs along the tab.
inline constexpr int kFanemarg = 3;
// The font of the tabs' captions, bold on the chosen tab: one size for every tab, the largest up
// to 12 pixels at which each caption fits its tab even in bold.
QFont faneskrift(bool valgt);

// One tile of the window's background.
QPixmap bakgrunn();
// The tab strip with the tab of this tab highlighted (44 x 567).
QPixmap sidefelt(Fane aktiv);
// The start-page tile of a module.
QPixmap flis(Fane modul, QSize storrelse);
// The title band at the top of the start page.
QPixmap topp(QSize storrelse);
// The banner that opens the game information page.
QPixmap spelinfo(QSize storrelse);
// The icon beside "Har du den senaste versionen?".
QPixmap versjonsikon(int storrelse);
// A manual's cover: the module's colour, its name, and whether it is the quick guide.
QPixmap manual(Fane modul, bool snabbguide, QSize storrelse);

}  // namespace launcher::bilder
