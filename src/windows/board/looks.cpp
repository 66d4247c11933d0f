// Theme, zoom and colour-blind-safe marks turned into colours.
#include "windows/board/looks.h"

#include <algorithm>
#include <iterator>

namespace murvel {

namespace {

// Both directions of the name conversion walk this one table, so they cannot disagree. A theme
// without a row here would be written as "classic" and so be read back as Classic.
struct ThemeName {
  Theme theme;
  const char* name;
};
constexpr ThemeName kThemeNames[] = {{Theme::Classic, "classic"},
                                     {Theme::Light, "light"},
                                     {Theme::Dark, "dark"},
                                     {Theme::HighContrast, "high-contrast"},
                                     {Theme::System, "system"}};

const QColor kAccent(0, 0, 255);
// A blue and an orange that stay apart for the common kinds of colour blindness.
const QColor kSafeKeep(0, 114, 178);
const QColor kSafeRemove(213, 94, 0);

}  // namespace

QString themeName(Theme theme) {
  for (const ThemeName& t : kThemeNames) {
    if (t.theme == theme) return QString::fromLatin1(t.name);
  }
  return QStringLiteral("classic");
}

Theme themeFromName(const QString& name) {
  for (const ThemeName& t : kThemeNames) {
    // The comparison is exact, case included: "Dark" is not found and reads as Classic.
    if (name == QLatin1String(t.name)) return t.theme;
  }
  return Theme::Classic;
}

int zoomFromValue(int percent) {
  // Tested first because kFitZoom is not among kZooms and would otherwise turn into 100.
  if (percent == kFitZoom) return kFitZoom;
  // 150 is a step and stays; 125 is none and becomes 100.
  return std::find(std::begin(kZooms), std::end(kZooms), percent) != std::end(kZooms) ? percent : 100;
}

// Just the sign of direction counts, and zero goes down like a negative value. A fitted zoom has
// to come in as its real percentage: kFitZoom itself would give 75 either way.
int zoomStep(int percent, int direction) {
  // From a zoom between the steps (a fitted one) the next step is the nearest in that direction.
  if (direction > 0) {
    // Relies on kZooms rising, so that the first larger step is also the nearest: 130 goes up to
    // 150. From 300 no step is larger, and the last one is returned.
    for (const int z : kZooms)
      if (z > percent) return z;
    return std::end(kZooms)[-1];
  }
  // Searches from the large end, so the first smaller step is the nearest: 130 goes down to 100.
  // At 75 or below the result is 75.
  for (auto it = std::rbegin(kZooms); it != std::rend(kZooms); ++it)
    if (*it < percent) return *it;
  return kZooms[0];
}

// The palette and caption functions below pass their theme through here first, so their switches
// work on a theme that is no longer System.
Theme resolvedTheme(Theme theme, const QPalette& desktop) {
  if (theme != Theme::System) return theme;
  // Lightness runs from 0 to 255, so a window colour in the darker half means Dark: 50 gives Dark,
  // 240 gives Light.
  return desktop.color(QPalette::Window).lightness() < 128 ? Theme::Dark : Theme::Light;
}

BoardPalette boardPalette(Theme theme, bool colourBlindSafe, const QPalette& desktop) {
  // Starts as the classic look, and each case sets just what differs. A colour that a case leaves
  // out keeps its classic value, as the given digits do in the light theme; a new field therefore
  // needs a look at each theme.
  BoardPalette p;
  switch (resolvedTheme(theme, desktop)) {
    case Theme::Light: {
      p.background = desktop.color(QPalette::Base);
      p.grid = p.groupLine = p.enteredDigit = p.frame = desktop.color(QPalette::Text);
      p.selection = desktop.color(QPalette::Highlight);
      // Equal to the background, as in the classic look where both are white, so a digit of no
      // known status does not stand out from a plain cell.
      p.otherDigit = p.background;
      break;
    }
    case Theme::Dark:
      p.background = QColor(30, 30, 30);
      p.grid = QColor(110, 110, 110);
      p.groupLine = QColor(235, 235, 235);
      p.highlight = QColor(110, 70, 20);
      p.selection = QColor(255, 110, 255);
      p.givenDigit = QColor(255, 170, 120);
      p.enteredDigit = QColor(235, 235, 235);
      p.otherDigit = p.background;
      p.optionDigit = QColor(160, 160, 160);
      p.ring = QColor(255, 80, 80);
      p.keepMark = QColor(60, 230, 60);
      p.removeMark = QColor(255, 80, 80);
      p.hoverFrame = QColor(120, 160, 255);
      p.frame = QColor(160, 160, 160);
      p.sameDigit = QColor(35, 55, 90);
      p.strongOption = QColor(130, 180, 255);
      p.groupOutline = QColor(80, 120, 200);
      break;
    case Theme::HighContrast:
      p.highlight = QColor(200, 200, 255);  // the accent, light, so black digits stay readable on it
      p.selection = p.ring = p.removeMark = p.hoverFrame = kAccent;
      p.givenDigit = p.optionDigit = p.keepMark = QColor(0, 0, 0);
      p.enteredDigit = kAccent;
      // Grid and group lines both stay black in this theme, so the width is what tells them apart.
      p.groupLineWidth = 2;
      // Apart from the hint highlight, and the accent for what the aids point at.
      p.sameDigit = QColor(255, 255, 160);
      p.strongOption = p.groupOutline = kAccent;
      break;
    case Theme::Classic:
    // System does not come out of resolvedTheme; its label completes the switch. Both labels leave
    // the classic defaults as they are.
    case Theme::System:
      break;
  }
  // Comes after the switch so that these marks replace the theme's own; before it, the dark and
  // high-contrast cases would overwrite them.
  if (colourBlindSafe) {
    p.shapeCues = true;
    p.keepMark = kSafeKeep;
    p.removeMark = p.ring = kSafeRemove;
  }
  return p;
}

QPalette widgetPalette(Theme theme, const QPalette& desktop) {
  switch (resolvedTheme(theme, desktop)) {
    case Theme::Dark: {
      QPalette p(QColor(235, 235, 235), QColor(50, 50, 53));
      p.setColor(QPalette::Base, QColor(30, 30, 30));
      p.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
      p.setColor(QPalette::Text, QColor(235, 235, 235));
      p.setColor(QPalette::ButtonText, QColor(235, 235, 235));
      p.setColor(QPalette::Button, QColor(60, 60, 64));
      p.setColor(QPalette::Highlight, QColor(60, 110, 190));
      p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
      p.setColor(QPalette::ToolTipBase, QColor(50, 50, 53));
      p.setColor(QPalette::ToolTipText, QColor(235, 235, 235));
      // setColor without a group writes the role for every group, so the greyed text has to follow
      // the calls above or they would undo it.
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(130, 130, 130));
      return p;
    }
    case Theme::HighContrast: {
      QPalette p(QColor(0, 0, 0), QColor(255, 255, 255));
      p.setColor(QPalette::Base, QColor(255, 255, 255));
      p.setColor(QPalette::Text, QColor(0, 0, 0));
      p.setColor(QPalette::ButtonText, QColor(0, 0, 0));
      p.setColor(QPalette::Button, QColor(255, 255, 255));
      p.setColor(QPalette::Highlight, kAccent);
      p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(90, 90, 90));
      return p;
    }
    default:
      return desktop;
  }
}

QColor captionColour(Theme theme, const QColor& classic, const QPalette& desktop) {
  switch (resolvedTheme(theme, desktop)) {
    case Theme::Classic:
      return classic;
    case Theme::Dark: {
      // The caption's own hue, light enough to read on the dark form.
      const int lightness = std::max(classic.lightness(), 200);
      // Maroon (128, 0, 0) has lightness 64 and is raised to 200 with its red hue kept; a caption
      // already lighter than 200 keeps its lightness. Black has no hue, and comes out as a light
      // grey.
      return QColor::fromHsl(classic.hslHue(), classic.hslSaturation(), lightness);
    }
    case Theme::HighContrast:
      return QColor(0, 0, 0);
    default:
      return desktop.color(QPalette::ButtonText);
  }
}

}  // namespace murvel
