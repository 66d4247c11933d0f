// The board as a picture to hand on: the board renderer into a PNG, the print renderer onto a PDF page.
#include "windows/board_export.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "windows/board_renderer.h"
#include "windows/canvas.h"
#include "windows/colours.h"

namespace murvel {

namespace {

// 600 dots per inch, as the printer: an A4 page is then about 4960 x 7016.
constexpr int kPdfResolution = 600;

}  // namespace

// Where the board lies in the unscaled picture: inside the margin, which holds the frame and the
// labels. A caller that asked for scale 2 has to double these numbers.
QRect boardArea(const Board& b) {
  return QRect(QPoint(kPictureMargin, kPictureMargin), BoardRenderer::boardSize(b.hCount, b.vCount));
}

QImage boardPicture(const Board& b, Mode mode, bool optionsShown, int scale) {
  // A board without cells gives a null image, which the caller can tell by isNull().
  if (b.cellCount() == 0) return QImage();
  const BoardRenderer renderer;
  const QRect area = boardArea(b);
  // The board is painted into an image of its own, from (0, 0), and then copied inside the margin.
  QImage board(area.size(), QImage::Format_RGB32);
  {
    Canvas canvas(&board);
    renderer.paintAll(canvas, BoardScene{b, mode, optionsShown, 0}, area.width(), area.height());
  }
  QImage picture(area.width() + 2 * kPictureMargin, area.height() + 2 * kPictureMargin, QImage::Format_RGB32);
  picture.fill(colour::white);
  {
    Canvas canvas(&picture);
    canvas.drawImage(area.left(), area.top(), board);
    // The frame the window draws just outside its paint box.
    canvas.frameRect(area.left() - 1, area.top() - 1, area.right() + 2, area.bottom() + 2, colour::black);
    renderer.drawLabels(canvas, b, area.left(), area.top(), colour::black);
  }
  // Just 2 enlarges; another value leaves the picture at its own size. The fast transformation
  // turns each pixel into a block of 2 x 2, so lines stay sharp.
  if (scale == 2) picture = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return picture;
}

PrintState boardPageState(const Board& b, bool withOptions, int pageWidth, int pageHeight, int margin) {
  PrintState st;
  addPuzzle(st, b);
  st.printOptions = withOptions;
  const TPrintRect& r = st.printRects[1];
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  // The largest whole factor that fits both ways, kept within the 8 bits of st.scale. On a page of
  // 4960 x 7016 with margin 600, an area of 240 x 240 gives min(15, 24) = 15. An area too large
  // even at 1 still gets 1 and runs into the margin.
  const int scale =
      std::clamp(std::min((pageWidth - 2 * margin) / width, (pageHeight - 2 * margin) / height), 1, 255);
  st.scale = std::uint8_t(scale);
  st.cellSize = std::uint16_t(kScreenCellSize * scale);
  // Centres the scaled area, then takes off its own scaled offset: 3600 wide on 4960 leaves 680,
  // less r.left * 15.
  st.marginX = (pageWidth - width * scale) / 2 - r.left * scale;
  st.marginY = (pageHeight - height * scale) / 2 - r.top * scale;
  return st;
}

bool writeBoardPdf(const Board& b, bool withOptions, QIODevice& device) {
  if (b.cellCount() == 0) return false;
  QPdfWriter writer(&device);
  writer.setResolution(kPdfResolution);
  // With no page margins, the writer's width and height are those of the whole sheet; the margin
  // is left to boardPageState, which gets 600 dots, one inch.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setCreator(QStringLiteral("murvelmate"));

  const PrintState st = boardPageState(b, withOptions, writer.width(), writer.height(), kPdfResolution);
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  {
    Canvas canvas(painter);
    renderPuzzleDirect(st, 1, canvas);
  }
  return painter.end();
}

}  // namespace murvel
