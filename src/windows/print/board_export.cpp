// The board as a picture to hand on: the board renderer into a PNG, the print renderer onto a PDF page.
#include "windows/print/board_export.h"

#include <QIODevice>
#include <QImageWriter>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <unordered_map>

#include "windows/board/board_renderer.h"
#include "windows/board/canvas.h"
#include "windows/board/colours.h"

namespace murvel {

namespace {

// The picture as palette indices, each pixel a block of scale x scale; a null image when it has more
// colours than a palette holds.
QImage indexedPicture(const QImage& picture, int scale) {
  QImage out(picture.size() * scale, QImage::Format_Indexed8);
  if (out.isNull()) return out;
  QList<QRgb> colours;
  std::unordered_map<QRgb, uchar> index;
  // Neighbouring pixels mostly share a colour, so the last one is remembered and the map is
  // searched only when the colour changes.
  QRgb last = 0;
  uchar lastIndex = 0;
  bool any = false;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    uchar* line = out.scanLine(y * scale);
    for (int x = 0; x < picture.width(); ++x) {
      // The top byte of an RGB32 pixel carries no colour; setting it keeps equal colours from
      // getting separate entries.
      const QRgb c = in[x] | 0xff000000u;
      if (!any || c != last) {
        any = true;
        last = c;
        const auto [it, added] = index.emplace(c, uchar(colours.size()));
        if (added) {
          // A 257th colour does not fit a one-byte index, so the caller gets a null image and
          // writes full colour instead.
          if (colours.size() == 256) return QImage();
          colours.append(c);
        }
        lastIndex = it->second;
      }
      for (int i = 0; i < scale; ++i) line[x * scale + i] = lastIndex;
    }
    // The first line of the block is finished, so the others are copies of it.
    for (int i = 1; i < scale; ++i) std::copy_n(line, out.width(), out.scanLine(y * scale + i));
  }
  out.setColorTable(colours);
  return out;
}

// 600 dots per inch, as the printer: an A4 page is then about 4960 x 7016.
constexpr int kPdfResolution = 600;

}  // namespace

QRect boardArea(const Board& b) {
  return QRect(QPoint(kPictureMargin, kPictureMargin), BoardRenderer::boardSize(b.hCount, b.vCount));
}

QImage boardPicture(const Board& b, Mode mode, bool optionsShown, int scale) {
  if (b.cellCount() == 0) return QImage();
  const BoardRenderer renderer;
  const QRect area = boardArea(b);
  // The board gets an image of its own size and is then copied in, so the renderer can work from
  // origin 0,0.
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
  if (scale == 2) picture = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return picture;
}

bool writePng(const QImage& picture, QIODevice& device, int scale) {
  if (picture.isNull() || scale < 1) return false;
  // indexedPicture reads the scan lines as 32-bit pixels, so other formats are converted first.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QImage out = indexedPicture(rgb, scale);
  if (out.isNull())
    out = scale == 1 ? rgb : rgb.scaled(rgb.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImageWriter writer(&device, "png");
  return writer.write(out);
}

// Finds the scale that fits both ways, then the margins that centre the board. With a width of 200
// on a page of 1000 and a margin of 100, 800 / 200 gives scale 4, if the height allows it.
PrintState boardPageState(const Board& b, bool withOptions, int pageWidth, int pageHeight, int margin) {
  PrintState st;
  addPuzzle(st, b);
  st.printOptions = withOptions;
  const TPrintRect& r = st.printRects[1];
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  // Integer division rounds down, so the board does not outgrow the free space unless the lower
  // limit of 1 applies. The upper limit of 255 is what the std::uint8_t scale can hold.
  const int scale =
      std::clamp(std::min((pageWidth - 2 * margin) / width, (pageHeight - 2 * margin) / height), 1, 255);
  st.scale = std::uint8_t(scale);
  st.cellSize = std::uint16_t(kScreenCellSize * scale);
  // The slot's own offset is taken off after scaling. In that example, with r.left = 10, the
  // margin is 100 - 40 = 60, and adding the scaled offset of 40 puts the board at 100.
  st.marginX = (pageWidth - width * scale) / 2 - r.left * scale;
  st.marginY = (pageHeight - height * scale) / 2 - r.top * scale;
  return st;
}

bool writeBoardPdf(const Board& b, bool withOptions, QIODevice& device) {
  if (b.cellCount() == 0) return false;
  QPdfWriter writer(&device);
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setCreator(QStringLiteral("murvelmate"));

  // The resolution doubles as the margin, since that many dots are one inch.
  const PrintState st = boardPageState(b, withOptions, writer.width(), writer.height(), kPdfResolution);
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  {
    Canvas canvas(painter);
    renderPuzzleDirect(st, 1, canvas);
  }
  // Ending the painter completes the document, so its result is the one that counts; the canvas is
  // closed before it.
  return painter.end();
}

}  // namespace murvel
