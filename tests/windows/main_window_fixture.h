// A main window on the offscreen platform with helpers to drive its widgets and read back its board image.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/board.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"

namespace murvel::test {

inline constexpr QRgb kWhitePx = 0xFFFFFFFF;
inline constexpr QRgb kBlackPx = 0xFF000000;
inline constexpr QRgb kFuchsiaPx = 0xFFFF00FF;
inline constexpr QRgb kRedPx = 0xFFFF0000;
inline constexpr QRgb kGreenPx = 0xFF00E000;
inline constexpr QRgb kBluePx = 0xFF0000FF;
inline constexpr QRgb kGreyPx = 0xFF808080;
inline constexpr QRgb kMaroonPx = 0xFF800000;
inline constexpr QRgb kOrangePx = 0xFFFFC080;

// The solution of the 4 x 4 board of four 2 x 2 groups used by many tests.
inline constexpr std::string_view kBlocks[] = {"AABB", "AABB", "CCDD", "CCDD"};
inline constexpr std::string_view kBlocksSolution[] = {"1212", "3434", "1212", "3434"};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    opened.clear();
    form->urlOpener = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
    form->FormCreate();
  }

  TForm1& f() { return *form; }
  Board& board() { return form->board(); }
  const WindowState& st() { return form->state(); }
  PaintBox& box() { return form->paintBox(); }
  const QImage& image() { return form->paintBox().image(); }
  QRgb pixel(int x, int y) { return image().pixel(x, y); }

  template <class T = QWidget>
  T* control(const char* name) {
    T* widget = form->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  bool pressed(const char* name) { return control<QAbstractButton>(name)->isChecked(); }

  void click(const char* name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(control<QWidget>(name), button);
  }
  void key(Qt::Key k, QWidget* target = nullptr) { QTest::keyClick(target ? target : form.get(), k); }
  void type(const char* text) { QTest::keyClicks(form.get(), QString::fromLatin1(text)); }

  // Mouse on the board; moves go straight to the box, with the buttons held since the last press.
  void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(&box(), button, {}, QPoint(x, y));
    m_buttons |= button;
  }
  void release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(&box(), button, {}, QPoint(x, y));
    m_buttons &= ~Qt::MouseButtons(button);
  }
  void move(int x, int y) {
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), box().mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      m_buttons, Qt::NoModifier);
    QApplication::sendEvent(&box(), &event);
  }
  void clickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    press(x, y, button);
    release(x, y, button);
  }
  // A drag from one point to another, releasing at the end.
  void drag(int x1, int y1, int x2, int y2, Qt::MouseButton button = Qt::LeftButton) {
    press(x1, y1, button);
    move(x2, y2);
    release(x2, y2, button);
  }

  // Pixels of one colour inside a rectangle of the board image (left, top, right, bottom exclusive).
  int count(QRgb colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (image().pixel(x, y) == colour) ++n;
    return n;
  }
  int countInCell(QRgb colour, int c) {
    const int x = ((c - 1) % board().hCount) * 48;
    const int y = ((c - 1) / board().hCount) * 48;
    return count(colour, x, y, x + 48, y + 48);
  }
  // Pixels of one colour inside the cell's own lines, where its digit, options and frames go.
  int countInside(QRgb colour, int c) {
    const int x = originX(board(), c);
    const int y = originY(board(), c);
    return count(colour, x + 2, y + 2, x + 47, y + 47);
  }
  static int originX(const Board& b, int c) { return ((c - 1) % b.hCount) * 48; }
  static int originY(const Board& b, int c) { return ((c - 1) / b.hCount) * 48; }

  // Line drawing: a board of the picture's size with a line wherever neighbouring letters differ.
  void drawGroups(std::initializer_list<std::string_view> rows) {
    std::vector<std::string_view> r(rows);
    Board& b = board();
    b.vCount = std::uint8_t(r.size());
    b.hCount = std::uint8_t(r.front().size());
    resetLines(b);
    clearAllCells(b);
    for (int y = 0; y < b.vCount; ++y) {
      for (int x = 0; x < b.hCount; ++x) {
        const int c = x + y * b.hCount + 1;
        if (x + 1 < b.hCount && r[y][x] != r[y][x + 1]) {
          b.cells[c].lines |= lnRight;
          b.cells[c + 1].lines |= lnLeft;
        }
        if (y + 1 < b.vCount && r[y][x] != r[y + 1][x]) {
          b.cells[c].lines |= lnBottom;
          b.cells[c + b.hCount].lines |= lnTop;
        }
      }
    }
    form->showSize();
    form->placeBoard();
  }
  void drawBlocks() { drawGroups({kBlocks[0], kBlocks[1], kBlocks[2], kBlocks[3]}); }

  // A left click in the centre of cell c.
  void selectByClick(int c) { clickBoard(originX(board(), c) + 24, originY(board(), c) + 24); }

  // The blocks board in mdSearch with every solution digit given except at the cells listed.
  void blocksInSearch(std::initializer_list<int> open) {
    drawBlocks();
    click("digitBtn");
    for (int c = 1; c <= 16; ++c) {
      if (std::find(open.begin(), open.end(), c) != open.end()) continue;
      const char d = kBlocksSolution[(c - 1) / 4][(c - 1) % 4];
      form->enterGiven(std::uint8_t(c), std::uint8_t(d - '0'));
    }
    click("playBtn");
  }

  std::unique_ptr<TForm1> form;
  std::vector<QUrl> opened;

 private:
  Qt::MouseButtons m_buttons;
};

}  // namespace murvel::test
