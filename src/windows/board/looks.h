// The looks of the windows: theme, zoom and colour-blind-safe marks, and the palette they give the board.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

namespace murvel {

enum class Theme { Classic, Light, Dark, HighContrast, System };

// Every colour the board picture uses, and the width of its group lines. The default is the classic look.
struct BoardPalette {
  QColor background{255, 255, 255};
  QColor grid{0, 0, 0};
  QColor groupLine{0, 0, 0};
  QColor highlight{255, 192, 128};
  QColor selection{255, 0, 255};
  QColor givenDigit{128, 0, 0};
  QColor enteredDigit{0, 0, 0};
  QColor otherDigit{255, 255, 255};  // a digit of no known status
  QColor optionDigit{128, 128, 128};
  QColor ring{255, 0, 0};
  QColor keepMark{0, 224, 0};    // what a hint keeps or places
  QColor removeMark{255, 0, 0};  // what a hint removes
  QColor hoverFrame{0, 0, 255};
  QColor frame{0, 0, 0};               // the frames the window draws around the board and the pictures
  QColor sameDigit{200, 222, 255};     // behind the other cells holding the selected cell's digit
  QColor strongOption{0, 64, 224};     // that digit among the options of empty cells
  QColor groupOutline{140, 180, 255};  // around the selected cell's group
  int groupLineWidth = 1;
  // Second cues besides colour: double rings for errors, dashed frames for what a hint removes.
  bool shapeCues = false;

  bool operator==(const BoardPalette&) const = default;
};

struct Looks {
  Theme theme = Theme::Classic;
  int zoom = 100;  // percent: one of kZooms, or kFitZoom
  bool colourBlindSafe = false;

  bool operator==(const Looks&) const = default;
};

inline constexpr int kZooms[] = {75, 100, 150, 200, 300};
// "Passend": the zoom that fits the form into the window, whatever its size.
inline constexpr int kFitZoom = 0;

// The stored names of the themes; an unknown name reads as the classic theme.
QString themeName(Theme theme);
Theme themeFromName(const QString& name);
// An unknown zoom reads as 100; kFitZoom stays.
int zoomFromValue(int percent);
// The next zoom of kZooms up or down from any zoom in percent, staying within kZooms.
int zoomStep(int percent, int direction);

// System resolves to Light or Dark from the desktop's palette.
Theme resolvedTheme(Theme theme, const QPalette& desktop);
BoardPalette boardPalette(Theme theme, bool colourBlindSafe, const QPalette& desktop);
// The widgets' palette of a theme; the classic and light themes keep the desktop's.
QPalette widgetPalette(Theme theme, const QPalette& desktop);
// A control's caption colour: the classic theme keeps the control's own colour.
QColor captionColour(Theme theme, const QColor& classic, const QPalette& desktop);

}  // namespace murvel
