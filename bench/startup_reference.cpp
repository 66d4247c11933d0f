// A fair yardstick for start-up time: a main window with a menu bar and about thirty labels and buttons in
// Liberation Sans at three sizes, of the program's size, that quits once its client area is painted.
// Compare `MURVEL_EXIT_AFTER_PAINT=1 murvelmate [FILE]` against this program, run for run, on one display.
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

// Ends the program once the watched widget has been painted for the first time, as the program does.
class QuitAfterPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_done) {
      m_done = true;
      QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool m_done = false;
};

QFont sans(int pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"&Bestand", "Be&werken", "&Puzzel", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
    for (int i = 1; i <= 5; ++i) menu->addAction(QStringLiteral("Opdracht %1").arg(i));
  }
  auto* client = new QWidget;
  client->setFixedSize(912, 846);
  const int sizes[] = {12, 17, 27};
  for (int i = 0; i < 30; ++i) {
    const QFont font = sans(sizes[i % 3], i % 4 == 0);
    QWidget* w = i % 2 == 0 ? static_cast<QWidget*>(new QLabel(QStringLiteral("label %1").arg(i), client))
                            : static_cast<QWidget*>(new QPushButton(QStringLiteral("knop %1").arg(i), client));
    w->setFont(font);
    w->setGeometry(8 + (i % 5) * 180, 8 + (i / 5) * 120, 160, sizes[i % 3] + 14);
  }
  window.setCentralWidget(client);
  QuitAfterPaint quit;
  client->installEventFilter(&quit);
  window.show();
  return app.exec();
}
