// The board's accessible interface: the paint box as a table of cells.
#include "windows/board/board_accessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <map>
#include <vector>

#include "windows/board/paint_box.h"

namespace murvel {

namespace {

// The dynamic property that carries the AccessibleBoard pointer from makeBoardAccessible to
// boardFactory; both must use this one name.
const char* const kBoardProperty = "murvelAccessibleBoard";

class BoardInterface;

// One cell: no object of its own, so it asks the board for everything.
class CellInterface : public QAccessibleInterface {
 public:
  // The cell number counts from 1, while Qt's child indexes count from 0, so child(0) is cell 1.
  CellInterface(BoardInterface* board, int cell) : m_board(board), m_cell(cell) {}
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;

 private:
  BoardInterface* m_board;
  int m_cell;
};

// The paint box as a table whose cell interfaces are made on first request and then reused through
// m_ids. All facts about cells come from the AccessibleBoard callbacks at the moment of asking, so
// nothing here needs refreshing when the board changes.
class BoardInterface : public QAccessibleWidget {
 public:
  BoardInterface(PaintBox* box, const AccessibleBoard* board)
      : QAccessibleWidget(box, QAccessible::Table), m_board(board) {}
  // The cells hold a bare pointer to this board, so they must leave Qt's registry together with
  // it.
  ~BoardInterface() override {
    for (auto& [cell, id] : m_ids) QAccessible::deleteAccessibleInterface(id);
  }

  const AccessibleBoard& board() const { return *m_board; }
  PaintBox* box() const { return static_cast<PaintBox*>(widget()); }

  int childCount() const override { return m_board->cellCount(); }
  // Hands out the interface of cell index + 1, registering it the first time. It is const for Qt,
  // which is why m_ids is mutable.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    const int cell = index + 1;
    auto found = m_ids.find(cell);
    if (found == m_ids.end()) {
      // Registered, so the interface lives as long as the board's and keeps one id.
      found = m_ids
                  .emplace(cell, QAccessible::registerAccessibleInterface(
                                     new CellInterface(const_cast<BoardInterface*>(this), cell)))
                  .first;
    }
    return QAccessible::accessibleInterface(found->second);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Only cells already handed out by child() can match, so the search makes no new interfaces.
    for (const auto& [cell, id] : m_ids) {
      if (QAccessible::accessibleInterface(id) == child) return cell - 1;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt asks in screen coordinates; the cell rectangles are compared in the box's own, with zoom
    // applied.
    const QPoint p = box()->mapFromGlobal(QPoint(x, y));
    for (int c = 1; c <= childCount(); ++c) {
      if (cellRectInBox(c).contains(p)) return child(c - 1);
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int c = m_board->focusCell();
    // Zero, for no selection, and numbers past the last cell both give null, which announceFocus
    // takes as nothing to announce.
    return c >= 1 && c <= childCount() ? child(c - 1) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    // A name set on the widget wins; the translated default only fills an empty one.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QCoreApplication::translate("Form", "speelbord");
    return QAccessibleWidget::text(t);
  }
  // Scales a cell from board pixels to the zoomed box. Fractions are cut off: a left edge of 49 at
  // zoom 1.5 gives 73.
  QRect cellRectInBox(int c) const {
    const QRect r = m_board->cellRect(c);
    const qreal z = box()->zoom();
    return QRect(int(r.left() * z), int(r.top() * z), int(r.width() * z), int(r.height() * z));
  }

 private:
  const AccessibleBoard* m_board;
  mutable std::map<int, QAccessible::Id> m_ids;
};

bool CellInterface::isValid() const {
  // Cells stay registered when the board gets smaller, so a number past the present count makes
  // the interface invalid; text, rect and state check this before asking the callbacks.
  return m_board != nullptr && m_board->isValid() && m_cell <= m_board->childCount();
}

QWindow* CellInterface::window() const {
  return m_board->window();
}

QAccessibleInterface* CellInterface::parent() const {
  return m_board;
}

QString CellInterface::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return m_board->board().cellName(m_cell);
}

QRect CellInterface::rect() const {
  if (!isValid()) return {};
  const QRect r = m_board->cellRectInBox(m_cell);
  // Only the corner is mapped to the screen; the size already has the zoom in it.
  return QRect(m_board->box()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State CellInterface::state() const {
  QAccessible::State s;
  s.focusable = true;
  s.selectable = true;
  // The board has one selected cell, which is reported as both focused and selected.
  if (isValid() && m_board->board().focusCell() == m_cell) {
    s.focused = true;
    s.selected = true;
  }
  return s;
}

// Qt calls this with the class names of any object it needs an interface for. Null leaves the
// object to other factories or a base class, as happens for a paint box that never got a board.
QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("murvel::PaintBox") || object == nullptr) return nullptr;
  auto* board = static_cast<const AccessibleBoard*>(object->property(kBoardProperty).value<void*>());
  if (board == nullptr) return nullptr;
  return new BoardInterface(static_cast<PaintBox*>(object), board);
}

}  // namespace

void makeBoardAccessible(PaintBox& box, AccessibleBoard board) {
  // A static initialiser runs once, so the factory is installed a single time however many boxes
  // are set up.
  static const bool installed = [] {
    QAccessible::installFactory(boardFactory);
    return true;
  }();
  (void)installed;
  // The copy lives on the heap because the property holds just its address; the box's destroyed
  // signal frees it.
  auto* kept = new AccessibleBoard(std::move(board));
  box.setProperty(kBoardProperty, QVariant::fromValue(static_cast<void*>(kept)));
  QObject::connect(&box, &QObject::destroyed, [kept] { delete kept; });
}

void announceCellChange(PaintBox& box, int c) {
  // Without an assistive client, no interfaces are created and no events are sent.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&box);
  if (board == nullptr) return;
  if (c == 0) {
    // One table event stands for the whole board, instead of a name change for each cell.
    QAccessibleTableModelChangeEvent event(&box, QAccessibleTableModelChangeEvent::DataChanged);
    QAccessible::updateAccessibility(&event);
    return;
  }
  // From cell number to child index; a number outside the board gives null and sends nothing.
  if (QAccessibleInterface* cell = board->child(c - 1)) {
    QAccessibleEvent event(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void announceFocus(PaintBox& box) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&box);
  if (board == nullptr) return;
  if (QAccessibleInterface* cell = board->focusChild()) {
    QAccessibleEvent event(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

void announceMessage(QWidget& line) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent changed(&line, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  // Read out at once, as a polite live region is.
  QAccessibleEvent alert(&line, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace murvel
