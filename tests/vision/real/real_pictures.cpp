/*
 * Makes pictures of puzzles together with the board a correct reading should give, and compares a
 * reading with that board. makePicture seeds one generator from kind and seed, takes a puzzle from
 * a shared cache, draws it in a random look or through the program's own print and screen drawing,
 * and sends some kinds through a simulated scanner or phone. Random choices are taken from that
 * generator in call order, so adding, dropping or moving a draw changes the pictures of existing
 * seeds. Pencil digits are entered into the wanted board before drawing, so picture and answer
 * agree. Drawing text needs a running QGuiApplication.
 */
#include "vision/real/real_pictures.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <opencv2/imgproc.hpp>
#include <random>
#include <tuple>

#include "model/generator.h"
#include "model/hints.h"
#include "model/solver.h"
#include "windows/board/board_renderer.h"
#include "windows/board/canvas.h"
#include "windows/board/looks.h"
#include "windows/print/board_export.h"
#include "windows/print/print_page.h"

namespace murvel::vision::real {

namespace {

using Rng = std::mt19937_64;

// The standard fixes the output of the engine but not of the distributions, so another standard
// library may give other pictures for the same seed. The same holds for pick.
double uniform(Rng& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}
// Both ends are included, so pick(rng, 0, 3) == 0 is true one time in four.
int pick(Rng& rng, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng);
}
template <class T>
const T& pickOf(Rng& rng, const std::vector<T>& v) {
  // The list must not be empty, or the range would be 0 to -1. The result refers into v, so v has
  // to outlive it.
  return v[std::size_t(pick(rng, 0, int(v.size()) - 1))];
}

// A made puzzle of the size, the same for the same seed; made once per run.
Board puzzle(int cols, int rows, std::uint64_t seed) {
  // The lock is held while a puzzle is generated, so two threads asking for the same one do not
  // make it twice.
  static std::mutex lock;
  static std::map<std::tuple<int, int, std::uint64_t>, Board> made;
  std::lock_guard guard(lock);
  const auto key = std::make_tuple(cols, rows, seed);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, generate(cols, rows, kAnyLevel, seed).board).first;
  // Returned as a copy, so a caller may enter digits without changing the cached puzzle.
  return it->second;
}

// The size comes from the generator, but the puzzle's own seed is seed % 5 + 1, from 1 to 5. Seeds
// 3 and 8 therefore get the same puzzle when they draw the same size; the rest of the picture
// still differs.
Board puzzleFor(Rng& rng, std::uint64_t seed, const std::vector<std::pair<int, int>>& sizes) {
  const auto [c, r] = pickOf(rng, sizes);
  // A few puzzles per size, so the set is made quickly and still varies.
  return puzzle(c, r, seed % 5 + 1);
}

// Some empty cells filled with their solution's digit, as the player would have.
void enterSome(Board& b, Rng& rng, double share) {
  // Solved once, before any digit is placed. Without a solution the board stays as it is.
  const SolveResult s = solve(b);
  if (s.count < 1) return;
  // A random number is drawn for empty cells only, so the length of the sequence depends on the
  // puzzle. A share of 0 enters nothing; 0.3 fills about three cells in ten.
  for (int c = 1; c <= b.cellCount(); ++c)
    if (b.cells[std::size_t(c)].status == csEmpty && uniform(rng, 0, 1) < share)
      placeDigit(b, std::uint8_t(c), s.first[std::size_t(c)], csEntered);
}

cv::Mat toMat(const QImage& image) {
  const QImage bgr = image.convertToFormat(QImage::Format_BGR888);
  cv::Mat m(bgr.height(), bgr.width(), CV_8UC3);
  // Copied row by row, because QImage pads each row to a multiple of four bytes and the Mat does
  // not: 33 pixels take 99 bytes here but 100 there.
  for (int y = 0; y < bgr.height(); ++y)
    std::copy_n(bgr.constScanLine(y), bgr.width() * 3, m.ptr<std::uint8_t>(y));
  return m;
}

// The reverse of toMat, again by row because of the padding. The image owns its pixels, so m may
// go away afterwards.
QImage toImage(const cv::Mat& m) {
  QImage image(m.cols, m.rows, QImage::Format_BGR888);
  for (int y = 0; y < m.rows; ++y) std::copy_n(m.ptr<std::uint8_t>(y), m.cols * 3, image.scanLine(y));
  return image;
}

// Encodes and decodes in memory, so the result carries real compression marks at the given
// quality.
cv::Mat jpeg(const cv::Mat& m, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  toImage(m).save(&buffer, "JPG", quality);
  QImage back;
  back.loadFromData(bytes, "JPG");
  // If the bytes cannot be decoded, the picture goes on uncompressed and shares its pixels with m.
  return back.isNull() ? m : toMat(back);
}

// ---- Other people's layouts -------------------------------------------------------------------------

struct Look {
  int cell = 40;
  QColor paper{255, 255, 255};
  QColor thinInk{150, 150, 150};
  QColor thickInk{0, 0, 0};
  QColor digitInk{0, 0, 0};
  // The three line widths are in pixels of the drawing, before any later scaling.
  double thin = 1;
  double thick = 4;
  double frame = 4;
  Qt::PenStyle thinStyle = Qt::SolidLine;
  bool fills = false;        // a pastel tint per group
  bool thickBorders = true;  // otherwise group borders are drawn as the other lines are
  QString family = QStringLiteral("DejaVu Sans");
  int weight = QFont::Normal;
  bool italic = false;
  double digitSize = 0.6;  // share of the cell
};

// Handwriting-like faces for digits written by hand, and the print faces of puzzle books.
const std::vector<QString>& handFaces() {
  static const std::vector<QString> v = {QStringLiteral("Humor Sans"), QStringLiteral("Comic Neue"),
                                         QStringLiteral("Fantasque Sans Mono"),
                                         QStringLiteral("Dancing Script")};
  return v;
}
const std::vector<QString>& printFaces() {
  static const std::vector<QString> v = {QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("DejaVu Serif"),
                                         QStringLiteral("Liberation Sans"),
                                         QStringLiteral("Liberation Serif"),
                                         QStringLiteral("FreeSans"),
                                         QStringLiteral("FreeSerif"),
                                         QStringLiteral("Nimbus Roman"),
                                         QStringLiteral("Nimbus Sans"),
                                         QStringLiteral("URW Bookman"),
                                         QStringLiteral("C059"),
                                         QStringLiteral("P052"),
                                         QStringLiteral("TeX Gyre Heros"),
                                         QStringLiteral("TeX Gyre Schola"),
                                         QStringLiteral("Roboto"),
                                         QStringLiteral("Open Sans"),
                                         QStringLiteral("Lato"),
                                         QStringLiteral("Carlito"),
                                         QStringLiteral("Linux Libertine O"),
                                         QStringLiteral("Cantarell"),
                                         QStringLiteral("Andika"),
                                         QStringLiteral("Hack"),
                                         QStringLiteral("Inconsolata"),
                                         QStringLiteral("Old Standard TT"),
                                         QStringLiteral("Comfortaa"),
                                         QStringLiteral("Quicksand"),
                                         QStringLiteral("Gentium"),
                                         QStringLiteral("Arimo"),
                                         QStringLiteral("Tinos")};
  return v;
}

// Greedy colouring by group number, returning a tint for each group from 1 on; slot 0 stays -1.
// Cells touching at a corner count as neighbours too, so tints are also kept apart diagonally.
std::vector<int> groupColours(const Board& b) {
  std::vector<int> colour(std::size_t(b.groupCount) + 1, -1);
  const int cols = b.hCount, n = b.cellCount();
  for (int g = 1; g <= b.groupCount; ++g) {
    bool used[8] = {};
    for (int c = 1; c <= n; ++c) {
      if (b.cells[std::size_t(c)].group != g) continue;
      for (int d :
           {c - 1, c + 1, c - cols, c + cols, c - cols - 1, c - cols + 1, c + cols - 1, c + cols + 1}) {
        // The column test stops steps that wrap round the edge: on a board 6 wide, cells 6 and 7
        // follow each other in number but lie in columns 5 and 0.
        if (d < 1 || d > n || std::abs((d - 1) % cols - (c - 1) % cols) > 1) continue;
        const int og = b.cells[std::size_t(d)].group;
        if (og != g && colour[std::size_t(og)] >= 0) used[colour[std::size_t(og)]] = true;
      }
    }
    // Takes the lowest free tint; the bound of 7 keeps it within the eight pastels of paintPuzzle.
    int k = 0;
    while (k < 7 && used[k]) ++k;
    colour[std::size_t(g)] = k;
  }
  return colour;
}

// Draws a digit as an outline rather than as text, so that it can be shifted, tilted, stretched
// and thickened at random. Each call draws afresh, so equal digits on a board look different.
void handDigit(QPainter& p, const QRectF& cellRect, int digit, Rng& rng, const QString& face,
               const QColor& ink) {
  QFont f(face);
  const double size = cellRect.height() * uniform(rng, 0.5, 0.72);
  // A pixel size must be above zero; 6 is the floor for very small cells.
  f.setPixelSize(std::max(6, int(size)));
  QPainterPath path;
  path.addText(0, 0, f, QString::number(digit));
  // The box of the outline itself, not of the font's line, so the digit is centred by its ink.
  const QRectF box = path.boundingRect();
  p.save();
  // Painter steps act on the path in reverse order: it is first centred on the origin, then
  // stretched, then tilted, and last moved to the cell's centre, up to a tenth of the cell off.
  // Moving it earlier would swing it about the wrong point.
  p.translate(cellRect.center() + QPointF(uniform(rng, -0.1, 0.1) * cellRect.width(),
                                          uniform(rng, -0.1, 0.1) * cellRect.height()));
  p.rotate(uniform(rng, -12, 12));
  p.scale(uniform(rng, 0.85, 1.15), 1.0);
  p.translate(-box.center());
  p.setRenderHint(QPainter::Antialiasing);
  p.setOpacity(uniform(rng, 0.7, 0.95));
  p.fillPath(path, ink);
  // An extra stroke thickens the digit like a blunter pencil. In a cell of 60 it ranges from 0 to
  // 2 pixels, and below 0.3 it is left out.
  const double stroke = uniform(rng, 0.0, cellRect.height() / 30);
  if (stroke > 0.3) p.strokePath(path, QPen(ink, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.restore();
}

// The board with its top-left at origin; entered digits in a hand of their own.
void paintPuzzle(QPainter& p, QPointF origin, const Board& b, const Look& L, Rng& rng) {
  // Eight entries, matching the values 0 to 7 that groupColours hands out.
  static const QColor pastels[] = {{255, 230, 200}, {200, 215, 255}, {205, 250, 205}, {240, 200, 250},
                                   {250, 245, 190}, {200, 245, 245}, {235, 235, 235}, {255, 210, 225}};
  const int cols = b.hCount, rows = b.vCount;
  const double cell = L.cell;
  p.save();
  p.translate(origin);
  p.setRenderHint(QPainter::Antialiasing);
  auto at = [&](int r, int c) { return std::size_t(r * cols + c + 1); };
  if (L.fills) {
    const std::vector<int> colour = groupColours(b);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c)
        p.fillRect(QRectF(c * cell, r * cell, cell, cell), pastels[colour[b.cells[at(r, c)].group]]);
  } else {
    p.fillRect(QRectF(0, 0, cols * cell, rows * cell), L.paper);
  }
  // Flat caps end the thin lines exactly at the cell's edge. The square caps of the thick pen run
  // on by half its width, which closes the corners where borders meet.
  const QPen thin(L.thinInk, L.thin, L.thinStyle, Qt::FlatCap);
  const QPen thick(L.thickInk, L.thick, Qt::SolidLine, Qt::SquareCap);
  auto border = [&](int a, int b2) {
    return b.cells[std::size_t(a)].group != b.cells[std::size_t(b2)].group;
  };
  // Thin lines first, group borders over them.
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const double x = c * cell, y = r * cell;
        if (c + 1 < cols) {
          // Without thickBorders nothing counts as a wall, so the first pass draws all inner lines
          // thin and the second draws none.
          const bool wall = border(int(at(r, c)), int(at(r, c + 1))) && L.thickBorders;
          // Each edge is drawn in exactly one pass: plain lines in pass 0, walls in pass 1.
          if (wall == (pass == 1)) {
            p.setPen(wall ? thick : thin);
            p.drawLine(QPointF(x + cell, y), QPointF(x + cell, y + cell));
          }
        }
        if (r + 1 < rows) {
          const bool wall = border(int(at(r, c)), int(at(r + 1, c))) && L.thickBorders;
          if (wall == (pass == 1)) {
            p.setPen(wall ? thick : thin);
            p.drawLine(QPointF(x, y + cell), QPointF(x + cell, y + cell));
          }
        }
      }
  // The pen is centred on the board's edge, so half the frame falls outside the board: 3 pixels
  // for a frame of 6. The caller's margin has to leave room for it.
  p.setPen(QPen(L.thickInk, L.frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(0, 0, cols * cell, rows * cell));
  QFont f(L.family);
  f.setPixelSize(std::max(6, int(L.digitSize * cell)));
  f.setWeight(QFont::Weight(L.weight));
  f.setItalic(L.italic);
  p.setFont(f);
  // One face and one grey for the whole board, as from one writer. Both are drawn even when no
  // digit was entered, so the sequence of random numbers does not depend on that.
  const QString hand = pickOf(rng, handFaces());
  const QColor graphite(pick(rng, 60, 110), pick(rng, 60, 105), pick(rng, 70, 120));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const TCell& t = b.cells[at(r, c)];
      const QRectF box(c * cell, r * cell, cell, cell);
      if (t.status == csGiven) {
        p.setPen(L.digitInk);
        p.drawText(box, Qt::AlignCenter, QString::number(t.digit));
      } else if (t.status == csEntered) {
        handDigit(p, box, t.digit, rng, hand, graphite);
      }
    }
  p.restore();
}

// The basis for the drawn kinds; callers overwrite some fields afterwards, but the draws made here
// are spent all the same.
Look randomLook(Rng& rng) {
  Look L;
  L.cell = pick(rng, 32, 60);
  L.thin = uniform(rng, 0.8, 2.0);
  // Tied to the thin width, so borders remain at least 2.5 times as thick as cell lines. A thin
  // line of 1 gives borders of 2.5 to 4.5 and a frame of up to 6.75.
  L.thick = L.thin * uniform(rng, 2.5, 4.5);
  L.frame = L.thick * uniform(rng, 1.0, 1.5);
  const int grey = pick(rng, 0, 170);
  L.thinInk = QColor(grey, grey, grey);
  L.family = pickOf(rng, printFaces());
  // Bold one time in three, and italic one time in eight on the next line.
  L.weight = pick(rng, 0, 2) == 0 ? QFont::Bold : QFont::Normal;
  L.italic = pick(rng, 0, 7) == 0;
  L.digitSize = uniform(rng, 0.5, 0.72);
  return L;
}

// Leaves pad pixels on each side of the board. The caller must pass the same offset to
// paintPuzzle, and pad has to hold at least half the frame.
QImage canvasFor(const Board& b, const Look& L, int pad, const QColor& paper) {
  QImage img(b.hCount * L.cell + 2 * pad, b.vCount * L.cell + 2 * pad, QImage::Format_RGB32);
  img.fill(paper);
  return img;
}

// ---- Photographs and scans ------------------------------------------------------------------------

struct Shot {
  double turn = 0;         // degrees
  double perspective = 0;  // corner shift, share of the side
  double blur = 0;
  double noise = 0;
  int jpeg = 0;
  bool unevenLight = false;
  double scale = 1;
  cv::Scalar surround{255, 255, 255};
  double border = 0.08;  // surround around the page, share of the page
};

cv::Mat photograph(const cv::Mat& page, const Shot& s, Rng& rng) {
  // The surround is equally wide on all four sides and follows the longer side: a page of 700 by
  // 1000 with a border of 0.08 gets 80 pixels.
  const int extra = int(std::max(page.cols, page.rows) * s.border);
  cv::Mat out(page.rows + 2 * extra, page.cols + 2 * extra, CV_8UC3, s.surround);
  {
    const float w = float(page.cols), h = float(page.rows);
    const cv::Point2f from[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    cv::Point2f to[4];
    const double a = s.turn * CV_PI / 180, ca = std::cos(a), sa = std::sin(a);
    // Corners are taken from the page's centre, shifted, turned and set down round the centre of
    // the larger output. A perspective of 0.05 moves a corner of a page 1000 wide by up to 50
    // pixels sideways. Even with perspective 0 the random numbers are drawn.
    for (int i = 0; i < 4; ++i) {
      const double x = from[i].x - w / 2 + uniform(rng, -1, 1) * s.perspective * w;
      const double y = from[i].y - h / 2 + uniform(rng, -1, 1) * s.perspective * h;
      to[i] = cv::Point2f(float(out.cols / 2.0 + ca * x - sa * y), float(out.rows / 2.0 + sa * x + ca * y));
    }
    // Pixels the page does not reach keep what out already holds, the surround colour. Any other
    // border mode would paint over it.
    cv::warpPerspective(page, out, cv::getPerspectiveTransform(from, to), out.size(), cv::INTER_AREA,
                        cv::BORDER_TRANSPARENT);
  }
  if (s.unevenLight) {
    // A lamp over a random point, plus a slope in each direction.
    const double cx = uniform(rng, 0, out.cols), cy = uniform(rng, 0, out.rows);
    const double gx = uniform(rng, -0.35, 0.35), gy = uniform(rng, -0.35, 0.35);
    const double diag = std::hypot(double(out.cols), double(out.rows));
    for (int y = 0; y < out.rows; ++y) {
      cv::Vec3b* row = out.ptr<cv::Vec3b>(y);
      for (int x = 0; x < out.cols; ++x) {
        // Distance as a share of the diagonal, so the falloff looks the same at any picture size;
        // it is 1 at most, from corner to opposite corner.
        const double d = std::hypot(x - cx, y - cy) / diag;
        // Under the lamp and without slope the factor is 0.9, at the far corner 0.9 - 0.45 = 0.45.
        // The slopes add or take up to 0.175 each, and the clamp keeps the darkest parts at 0.35
        // so that some contrast remains.
        const double f = std::clamp(
            0.9 - 0.45 * d * d + gx * (double(x) / out.cols - 0.5) + gy * (double(y) / out.rows - 0.5), 0.35,
            1.05);
        // Channel 0 is blue in this layout; dimming it by a further 7 percent gives a warm light.
        // The cast clips, as 250 * 1.05 would not fit a byte.
        for (int k = 0; k < 3; ++k)
          row[x][k] = cv::saturate_cast<std::uint8_t>(row[x][k] * f * (k == 0 ? 0.93 : 1.0));
      }
    }
  }
  // The sigma counts in pixels before scaling: 1.4 at a scale of 0.6 is about 0.84 in the result.
  // Noise comes after blur and scaling, since either would smooth it away.
  if (s.blur > 0) cv::GaussianBlur(out, out, cv::Size(), s.blur);
  if (s.scale != 1)
    cv::resize(out, out, cv::Size(), s.scale, s.scale, s.scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
  if (s.noise > 0) {
    cv::Mat n(out.size(), CV_16SC3);
    // randn draws from OpenCV's own generator, not from rng. Setting its state here ties the noise
    // to the picture's seed; otherwise it would depend on whatever used that generator before.
    cv::theRNG().state = rng();
    cv::randn(n, 0, s.noise);
    cv::Mat w;
    out.convertTo(w, CV_16SC3);
    w += n;
    w.convertTo(out, CV_8UC3);
  }
  // Compression comes last, so it works on the noise as well, as in a camera.
  if (s.jpeg > 0) out = jpeg(out, s.jpeg);
  return out;
}

// A sheet held under a phone: tilted, unevenly lit and often reduced in size.
Shot phoneShot(Rng& rng) {
  Shot s;
  s.turn = uniform(rng, -6, 6);
  s.perspective = uniform(rng, 0.0, 0.05);
  s.blur = uniform(rng, 0.4, 1.4);
  s.noise = uniform(rng, 2, 7);
  s.jpeg = pick(rng, 55, 90);
  s.unevenLight = true;
  s.scale = uniform(rng, 0.6, 1.0);
  // Clearly darker than white paper, so the edge of the page shows as a strong edge of its own.
  s.surround = cv::Scalar(pick(rng, 40, 120), pick(rng, 50, 120), pick(rng, 60, 130));
  s.border = uniform(rng, 0.05, 0.2);
  return s;
}

// A flatbed differs from the phone in what stays at its default: no perspective, even light and
// full size. The surround is almost white and only 2 percent wide.
Shot scannerShot(Rng& rng) {
  Shot s;
  s.turn = uniform(rng, -2, 2);
  s.blur = uniform(rng, 0.3, 0.9);
  s.noise = uniform(rng, 1, 4);
  s.jpeg = pick(rng, 60, 85);
  s.surround = cv::Scalar(235, 240, 242);
  s.border = 0.02;
  return s;
}

// Paper that is not quite white, for scans.
void yellowPaper(cv::Mat& m, Rng& rng) {
  // Blue is dimmed most and red least, which turns white yellowish: with f = 0.95, 255 becomes 228
  // in blue, 237 in green and 242 in red. Ink near 0 hardly changes.
  const double f = uniform(rng, 0.88, 0.97);
  for (int y = 0; y < m.rows; ++y) {
    cv::Vec3b* row = m.ptr<cv::Vec3b>(y);
    for (int x = 0; x < m.cols; ++x) {
      row[x][0] = cv::saturate_cast<std::uint8_t>(row[x][0] * f * 0.94);
      row[x][1] = cv::saturate_cast<std::uint8_t>(row[x][1] * f * 0.98);
      row[x][2] = cv::saturate_cast<std::uint8_t>(row[x][2] * f);
    }
  }
}

// ---- The program's own pictures -------------------------------------------------------------------

cv::Mat printPage(const Board& b, Rng& rng) {
  // An A4 page at 100 to 200 dots per inch.
  const double dpi = uniform(rng, 100, 200);
  // A4 measures 8.27 by 11.69 inches, so 150 dots per inch give 1240 by 1753 pixels.
  const int w = int(8.27 * dpi), h = int(11.69 * dpi);
  const PrintState st = boardPageState(b, false, w, h, int(dpi * uniform(rng, 0.6, 2.0)));
  QImage page(w, h, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    // The inner block ends the painter before the page's pixels are read.
    QPainter painter(&page);
    Canvas canvas(painter);
    renderPuzzleDirect(st, 1, canvas);
  }
  return toMat(page);
}

// Draws a board as the program shows it during play, with random theme, zoom and marks. The digits
// it enters go into b itself, so the caller's wanted board matches the picture.
cv::Mat ownScreenshot(Board& b, Rng& rng, std::string& label) {
  const Theme themes[] = {Theme::Classic, Theme::Light, Theme::Dark, Theme::HighContrast};
  const Theme theme = themes[pick(rng, 0, 3)];
  // The zooms the reader was tuned on, named here so that new steps of the menu leave the set alone.
  constexpr int zooms[] = {100, 150, 200, 300};
  const int zoom = zooms[pick(rng, 0, 3)];
  const bool safe = pick(rng, 0, 3) == 0;
  // Has to come before empties is filled, since hints and rings are placed on cells that are still
  // empty.
  enterSome(b, rng, uniform(rng, 0.0, 0.5));
  const QPalette desktop;
  BoardRenderer renderer;
  renderer.setPalette(boardPalette(theme, safe, desktop));
  const QSize size = BoardRenderer::boardSize(b.hCount, b.vCount);
  const int margin = 36;
  const double z = zoom / 100.0;
  // The size is in zoomed pixels with the margin zoomed too: a board 300 wide at 150 percent needs
  // (300 + 72) * 1.5 = 558.
  QImage img(int((size.width() + 2 * margin) * z), int((size.height() + 2 * margin) * z),
             QImage::Format_RGB32);
  const QColor window = widgetPalette(theme, desktop).color(QPalette::Window);
  img.fill(window);
  // Selection, highlighted cells, hint marks, options and rings, as play leaves them on screen.
  std::vector<std::uint8_t> empties, highlighted;
  // Cell numbers are kept in a byte, which suits boards of up to 255 cells; the largest used here,
  // 12 by 10, has 120.
  for (int c = 1; c <= b.cellCount(); ++c)
    if (b.cells[std::size_t(c)].status == csEmpty) empties.push_back(std::uint8_t(c));
  const bool options = pick(rng, 0, 1) == 1;
  BoardScene scene{b, mdSearch, options, std::uint8_t(pick(rng, 1, b.cellCount()))};
  PlayAids aids{pick(rng, 0, 1) == 1, pick(rng, 0, 1) == 1};
  applyAids(scene, aids);
  HintList hints{};
  // A full board has no cell to mark, and then no random number is drawn either.
  const bool withHint = !empties.empty() && pick(rng, 0, 1) == 1;
  // Entries 1 to 3 are filled and entry 0 is left alone. The same cell may be picked more than
  // once.
  if (withHint)
    for (int e = 1; e <= 3; ++e) {
      hints[std::size_t(e)].cell = pickOf(rng, empties);
      hints[std::size_t(e)].green = std::uint8_t(pick(rng, 0, 62));
      // Bits already set in green are removed from red, so no bit is in both: green 6 and a draw
      // of 12 leave red 8.
      hints[std::size_t(e)].red = std::uint8_t(pick(rng, 0, 62) & ~hints[std::size_t(e)].green);
      highlighted.push_back(hints[std::size_t(e)].cell);
    }
  {
    QPainter painter(&img);
    // Scaling comes before the shift, so the margin is zoomed as well: 36 becomes 54 pixels at 150
    // percent, which agrees with the size of the image.
    painter.scale(z, z);
    painter.translate(margin, margin);
    Canvas canvas(painter);
    renderer.paintPicture(canvas, scene, highlighted, withHint ? &hints : nullptr);
    // Up to two rings, drawn over the finished board; both may land on the same cell.
    for (int k = pick(rng, 0, 2); k > 0 && !empties.empty(); --k)
      renderer.drawRing(canvas, b, pickOf(rng, empties));
    renderer.drawLabels(canvas, b, 0, 0, widgetPalette(theme, desktop).color(QPalette::WindowText));
  }
  // The label records the choices made, so that a misread picture can be told from its text alone.
  label += " theme " + themeName(theme).toStdString() + " zoom " + std::to_string(zoom) +
           (options ? " options" : "") + (withHint ? " hint" : "") + (safe ? " safe" : "");
  return toMat(img);
}

}  // namespace

// The names also serve the rates tool, as its filter for one kind and as part of the names of
// saved pictures, so a change here changes what must be typed there.
std::string kindName(Kind k) {
  switch (k) {
    case Kind::printPage:
      return "print page";
    case Kind::printPhoto:
      return "print photo";
    case Kind::printScan:
      return "print scan";
    case Kind::fonts:
      return "other fonts";
    case Kind::dotted:
      return "dotted lines";
    case Kind::pastel:
      return "pastel fills";
    case Kind::cropped:
      return "cropped border";
    case Kind::magazine:
      return "magazine scan";
    case Kind::lowRes:
      return "low resolution";
    case Kind::tiny:
      return "8x8 in 155 px";
    case Kind::own:
      return "own screenshot";
    case Kind::pencil:
      return "pencil photo";
  }
  return "?";
}

// The clean kinds pass through neither photograph nor the JPEG step of low resolution. A new kind
// counts as a scan or photo until it is added here.
bool isClean(Kind k) {
  return k == Kind::printPage || k == Kind::fonts || k == Kind::dotted || k == Kind::pastel ||
         k == Kind::cropped || k == Kind::tiny || k == Kind::own;
}

RealPicture makePicture(Kind kind, std::uint64_t seed) {
  // The kind is mixed into the seed, so that picture 1 of one kind does not repeat the random
  // choices of picture 1 of another.
  Rng rng(seed * 7919 + std::uint64_t(kind) * 104729);
  RealPicture out;
  out.label = kindName(kind) + " #" + std::to_string(seed);
  static const std::vector<std::pair<int, int>> common = {{6, 6},   {7, 7}, {8, 8}, {9, 9},
                                                          {10, 10}, {8, 6}, {6, 9}};
  switch (kind) {
    case Kind::printPage:
    case Kind::printPhoto:
    case Kind::printScan: {
      out.want = puzzleFor(rng, seed, common);
      cv::Mat page = printPage(out.want, rng);
      if (kind == Kind::printPhoto) page = photograph(page, phoneShot(rng), rng);
      if (kind == Kind::printScan) {
        // Only the page turns yellow: the surround is added afterwards by photograph and keeps its
        // own colour.
        yellowPaper(page, rng);
        page = photograph(page, scannerShot(rng), rng);
      }
      out.bgr = page;
      break;
    }
    case Kind::fonts:
    case Kind::dotted:
    case Kind::cropped:
    case Kind::lowRes: {
      out.want = puzzleFor(rng, seed, common);
      Look L = randomLook(rng);
      if (kind == Kind::dotted) {
        L.thinStyle = pick(rng, 0, 1) ? Qt::DotLine : Qt::DashLine;
        L.thin = uniform(rng, 1.0, 2.0);
        L.thinInk = QColor(pick(rng, 0, 120), pick(rng, 0, 120), pick(rng, 0, 120));
      }
      // Set after randomLook, so the small cell replaces the drawn one. Digits scale along, being
      // a share of the cell: 10 to 18 pixels high in font size.
      if (kind == Kind::lowRes)
        L.cell = pick(rng, 20, 25), L.thin = 1, L.thick = uniform(rng, 2, 3), L.frame = 3;
      // A picture to be cropped gets a margin no wider than its frame, so that the cut below can
      // reach the frame.
      const int pad = kind == Kind::cropped ? 0 : L.cell;
      QImage img = canvasFor(out.want, L, pad + int(L.frame), L.paper);
      {
        QPainter p(&img);
        paintPuzzle(p, QPointF(pad + L.frame, pad + L.frame), out.want, L, rng);
      }
      out.label += " " + L.family.toStdString();
      cv::Mat m = toMat(img);
      if (kind == Kind::cropped) {
        // Cut through the frame on one to three sides.
        const int f = int(L.frame);
        cv::Rect keep(0, 0, m.cols, m.rows);
        // Sides count left, top, right, bottom and wrap round: two sides starting at 3 are the
        // bottom and the left.
        const int sides = pick(rng, 1, 3), first = pick(rng, 0, 3);
        for (int k = 0; k < sides; ++k) {
          // With a frame of 4, centred 4 pixels in, the ink spans pixels 2 to 6 from the edge. The
          // cut runs from 2 to 8: 2 leaves the frame whole, 4 halves it and 6 or more removes it.
          const int cut = f + pick(rng, -f / 2, f);
          switch ((first + k) % 4) {
            case 0:
              keep.x += cut, keep.width -= cut;
              break;
            case 1:
              keep.y += cut, keep.height -= cut;
              break;
            case 2:
              keep.width -= cut;
              break;
            default:
              keep.height -= cut;
              break;
          }
        }
        // The cut is only a view into the larger picture; the clone holds just the kept pixels, in
        // packed rows.
        m = m(keep).clone();
      }
      if (kind == Kind::lowRes) m = jpeg(m, pick(rng, 45, 75));
      out.bgr = m;
      break;
    }
    case Kind::pastel:
    case Kind::magazine: {
      static const std::vector<std::pair<int, int>> tall = {{4, 11}, {5, 11}, {6, 8}, {8, 8}, {5, 9}, {9, 9}};
      out.want = puzzleFor(rng, seed, tall);
      Look L = randomLook(rng);
      // Both kinds tint the groups. Magazine pages keep their thick borders as well, while in the
      // pastel kind the tints alone separate the groups.
      L.fills = true;
      if (kind == Kind::pastel) {
        L.thickBorders = false;
        L.thinStyle = pick(rng, 0, 2) == 0 ? Qt::DashLine : Qt::SolidLine;
        L.thinInk = QColor(pick(rng, 120, 200), pick(rng, 120, 200), pick(rng, 120, 200));
        L.frame = uniform(rng, 1, 2.5);
        // paintPuzzle draws the frame in thickInk, so this gives the frame the same pale colour as
        // the inner lines.
        L.thickInk = L.thinInk;
      } else {
        L.thick = uniform(rng, 3, 6);
      }
      // Room for a column of text beside the board, six cells wide; 0 means no column.
      const int textWidth = kind == Kind::magazine ? L.cell * 6 : 0;
      const int pad = L.cell;
      QImage img(out.want.hCount * L.cell + 2 * pad + textWidth, out.want.vCount * L.cell + 2 * pad,
                 QImage::Format_RGB32);
      img.fill(Qt::white);
      {
        QPainter p(&img);
        // Drawn for both kinds, though without a column it has no effect on the layout.
        const bool textLeft = pick(rng, 0, 1) == 1;
        paintPuzzle(p, QPointF(pad + (textLeft ? textWidth : 0), pad), out.want, L, rng);
        if (textWidth) {
          QFont f(pickOf(rng, printFaces()));
          f.setPixelSize(std::max(9, L.cell / 3));
          p.setFont(f);
          p.setPen(QColor(30, 30, 30));
          // Leaves the same gap on either side. With a cell of 40 the column takes 240 pixels and
          // the text 200 of them: on the left it spans 20 to 220 and the board starts at 280, and
          // on the right it also begins 60 pixels past the board.
          const QRectF textBox(textLeft ? pad / 2 : img.width() - textWidth - pad / 2 + pad, pad,
                               textWidth - pad, img.height() - 2 * pad);
          p.drawText(
              textBox, Qt::TextWordWrap,
              QStringLiteral(
                  "Murvel 214\n\nVerdeel het bord: elke groep van n cellen bevat de cijfers 1 tot en met n, "
                  "elk één keer. Gelijke cijfers raken elkaar nooit, ook niet schuin. "
                  "Oplossing volgende week. Moeilijkheid: ***"));
        }
      }
      cv::Mat m = toMat(img);
      if (kind == Kind::magazine) {
        yellowPaper(m, rng);
        m = photograph(m, scannerShot(rng), rng);
      }
      out.bgr = m;
      out.label += " " + L.family.toStdString();
      break;
    }
    case Kind::tiny: {
      out.want = puzzle(8, 8, seed % 5 + 1);
      // Drawn larger, then shrunk as a screenshot of a small window would be.
      Look L = randomLook(rng);
      L.cell = 40;
      L.thin = 1.5, L.thick = 5, L.frame = 6;
      QImage img = canvasFor(out.want, L, 8, L.paper);
      {
        QPainter p(&img);
        paintPuzzle(p, QPointF(8, 8), out.want, L, rng);
      }
      cv::Mat m = toMat(img), small;
      // The drawing is 8 * 40 + 2 * 8 = 336 pixels wide, so the factor is about 0.46. A cell
      // shrinks to some 18 pixels and a thin line to less than one, which leaves it as a faint
      // grey.
      const double f = 155.0 / m.cols;
      cv::resize(m, small, cv::Size(), f, f, cv::INTER_AREA);
      out.bgr = small;
      break;
    }
    case Kind::own: {
      out.want = puzzleFor(rng, seed, {{6, 6}, {8, 8}, {9, 9}, {10, 10}, {5, 11}, {12, 10}});
      // The wanted board is passed by reference and comes back with the digits entered for the
      // screenshot; the label grows likewise.
      out.bgr = ownScreenshot(out.want, rng, out.label);
      break;
    }
    case Kind::pencil: {
      out.want = puzzleFor(rng, seed, common);
      // Entered before painting, so these cells are drawn by hand and compare expects them back as
      // entered, not as given.
      enterSome(out.want, rng, uniform(rng, 0.2, 0.7));
      Look L = randomLook(rng);
      L.cell = pick(rng, 60, 100);
      // Line widths are doubled to go with cells about twice as large as in the other looks.
      L.thin *= 2, L.thick *= 2, L.frame *= 2;
      QImage img = canvasFor(out.want, L, L.cell * 2, L.paper);
      {
        QPainter p(&img);
        paintPuzzle(p, QPointF(L.cell * 2, L.cell * 2), out.want, L, rng);
      }
      out.bgr = photograph(toMat(img), phoneShot(rng), rng);
      out.label += " " + L.family.toStdString();
      break;
    }
  }
  return out;
}

// Returns an empty text for a full match, otherwise the first difference in cell order. The rates
// tool reads the cell number out of a text that starts with "cell ", so that form has to stay.
std::string compare(const Board& want, const Board& got) {
  if (want.hCount != got.hCount || want.vCount != got.vCount)
    return "size " + std::to_string(got.hCount) + "x" + std::to_string(got.vCount);
  const int n = want.cellCount(), cols = want.hCount;
  // Groups may be numbered differently in the two boards, so only whether two neighbours belong
  // together is compared.
  auto same = [](const Board& b, int c, int d) {
    return b.cells[std::size_t(c)].group == b.cells[std::size_t(d)].group;
  };
  for (int c = 1; c <= n; ++c) {
    // A bar in the text marks an edge to the right neighbour and a slash one to the cell below.
    // The last column and last row have no such neighbour.
    if (c % cols != 0 && same(want, c, c + 1) != same(got, c, c + 1))
      return "edge " + std::to_string(c) + "|" + std::to_string(c + 1);
    if (c + cols <= n && same(want, c, c + cols) != same(got, c, c + cols))
      return "edge " + std::to_string(c) + "/" + std::to_string(c + cols);
    const TCell& w = want.cells[std::size_t(c)];
    const TCell& g = got.cells[std::size_t(c)];
    // An empty cell counts as 0, whatever its digit field holds.
    const int wd = w.status == csEmpty ? 0 : w.digit, gd = g.status == csEmpty ? 0 : g.digit;
    // Stricter than the digits alone: where a digit is wanted, given and entered must agree too. A
    // printed 3 read as pencil in cell 7 gives "cell 7 entered 3 for given 3".
    if (wd != gd || (wd && w.status != g.status))
      return "cell " + std::to_string(c) + (g.status == csEntered ? " entered " : " given ") +
             std::to_string(gd) + (w.status == csEntered ? " for entered " : " for given ") +
             std::to_string(wd);
  }
  return {};
}

}  // namespace murvel::vision::real
