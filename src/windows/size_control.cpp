// Board size control: the four size buttons, their auto-repeat and the size read-outs.
#include <QLabel>

#include "windows/main_window.h"

namespace murvel {

void TForm1::hplusBtnMouseDown(std::uint8_t tag) {
  showMsg(QString());
  if (m_state.mode != mdLines) return;
  m_state.sizeButton = tag;
  Timer1Timer();
  m_timer.start();
}

void TForm1::hplusBtnMouseUp() {
  m_timer.stop();
}

void TForm1::Timer1Timer() {
  const int before = cellCount();
  switch (m_state.sizeButton) {
    case 1:
      if (m_board.hCount < kMaxSide) ++m_board.hCount;
      break;
    case 2:
      if (m_board.hCount > kMinSide) --m_board.hCount;
      break;
    case 3:
      if (m_board.vCount < kMaxSide) ++m_board.vCount;
      break;
    case 4:
      if (m_board.vCount > kMinSide) --m_board.vCount;
      break;
    default:
      break;
  }
  // Cells that come into use may hold what an earlier, larger board left there.
  emptyCells(m_board, before + 1, cellCount());
  showSize();
  resetLines(m_board);
  placeBoard();
}

void TForm1::showSize() {
  m_staticText1->setText(QString::number(m_board.hCount));
  m_staticText2->setText(QString::number(m_board.vCount));
}

}  // namespace murvel
