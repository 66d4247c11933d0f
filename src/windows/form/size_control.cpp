// Board size control: the four size buttons, their auto-repeat and the size read-outs.
#include <QLabel>

#include "windows/form/main_window.h"

namespace murvel {

void TForm1::hplusBtnMouseDown(std::uint8_t tag) {
  if (m_game.sizeButtonDown(tag)) m_timer.start();
}

void TForm1::hplusBtnMouseUp() {
  m_timer.stop();
}

void TForm1::Timer1Timer() {
  m_game.sizeStep();
}

void TForm1::showSize() {
  m_staticText1->setText(QString::number(model().hCount));
  m_staticText2->setText(QString::number(model().vCount));
}

}  // namespace murvel
