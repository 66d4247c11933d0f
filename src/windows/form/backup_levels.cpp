// Backup levels: the STORE and RELOAD buttons, carried out by the game.
#include "windows/form/main_window.h"

namespace murvel {

void TForm1::btStoreBtnClick() {
  clearActiveControl();
  m_game.storeLevel();
}

void TForm1::btReloadBtnClick() {
  clearActiveControl();
  m_game.reloadLevel();
}

}  // namespace murvel
