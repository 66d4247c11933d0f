// The yardstick for start-up time: a bare Qt widget window of the program's size that quits once painted.
// Compare `MURVEL_EXIT_AFTER_PAINT=1 murvelmate` against this program, run for run, on the same display.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

// Ends the program once the watched window has been painted for the first time.
class QuitAfterPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_done) {
      m_done = true;
      // Ends at once: what the measurement wants is the time to the first picture, not the tear-down.
      QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool m_done = false;
};

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);
  QWidget window;
  // The board form's client area plus the menu bar (19 pixels high here).
  window.setFixedSize(912, 846 + 19);
  QuitAfterPaint quit;
  window.installEventFilter(&quit);
  window.show();
  return app.exec();
}
