// Backup levels: STORE and RELOAD of the solving state for trial and error.
#include "windows/main_window.h"

namespace murvel {

// Opens a new backup level holding the digit and options of every cell that is not a given. It
// works in search mode only and changes no cell, so the board stays as it is.
void TForm1::btStoreBtnClick() {
  clearActiveControl();
  if (m_state.mode != mdSearch) return;
  if (m_board.levelCount >= kMaxLevels) {
    showMsg(QStringLiteral("backup limit reached"));
    return;
  }
  // The count goes up before use, so the first store fills slot 1, and the check above keeps l at
  // kMaxLevels or below.
  const std::uint8_t l = ++m_board.levelCount;
  TLevel& level = m_board.levels[l];
  level.saved = {};
  level.firstCell = 0;
  const int n = cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = m_board.cells[c];
    // Givens keep the zeros set above; reload skips them, so those zeros never reach the board.
    if (cell.status != csGiven) level.saved[c] = {cell.digit, cell.options};
  }
  showMsg(QStringLiteral("stored level ") + QString::number(l));
}

void TForm1::btReloadBtnClick() {
  clearActiveControl();
  if (m_state.mode != mdSearch && m_state.mode != mdSolved) return;
  if (m_board.levelCount == 0) {
    showMsg(QStringLiteral("out of backup"));
    return;
  }
  // A count above the table (a damaged state) is read as the top of the table.
  if (m_board.levelCount > kMaxLevels) m_board.levelCount = kMaxLevels;
  const std::uint8_t l = m_board.levelCount;
  TLevel& level = m_board.levels[l];
  const int n = cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = m_board.cells[c];
    if (cell.status == csGiven) continue;
    cell.digit = level.saved[c][0];
    cell.options = level.saved[c][1];
    // Status is not stored but follows from the digit, since only non-given cells get here.
    cell.status = cell.digit != 0 ? csEntered : csEmpty;
  }
  clearMarks();
  paintBoard();

  QString message = QStringLiteral("reloaded level  ") + QString::number(l) + QStringLiteral("  ");
  // A level with a first cell recorded survives this reload and only loses the record; without one
  // it is dropped. At level 2 with a record, the first reload keeps the count at 2 and a second
  // straight after restores the same cells and lowers it to 1.
  if (level.firstCell != 0) {
    selectCell(level.firstCell);
    message += QStringLiteral("last added number = ") + QString::number(level.firstDigit);
    level.firstCell = 0;
  } else {
    --m_board.levelCount;
  }
  showMsg(message);
  m_state.mode = mdSearch;
}

}  // namespace murvel
