// The program body: reads the command line, creates the window around the board form, runs the event loop.
#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QEvent>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "windows/common/data_files.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/languages.h"
#include "windows/shell/puzzle_maker.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_style.h"
#include "windows/shell/shell_window.h"

#ifndef MURVEL_VERSION
#define MURVEL_VERSION ""
#endif

namespace {

// Runs a job once, right after the watched widget's first paint: work the first picture does not need.
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(std::function<void()> job) : m_job(std::move(job)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && m_job) QTimer::singleShot(0, qApp, std::exchange(m_job, nullptr));
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> m_job;
};

// Lines of Qt's own help text that Qt's translations leave out in some languages (French): ours fills them
// in, since Qt's translator gives nothing for them.
[[maybe_unused]] const char* const kQtHelpTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
};

// The processors this process may run on; the call fails only with more than a set can name.
int usableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : CPU_SETSIZE;
}

// True when the command line asks for the help text or the version (before a "--").
bool asksInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == QStringLiteral("--")) break;
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
      if (argument == QLatin1String(option)) return true;
    }
  }
  return false;
}

// Prints the help text or the version and ends the program; needs no window system, so no display.
int answerInformation(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  // In one language throughout: ours, and Qt's own lines of the help text in the same.
  murvel::useLanguage(murvel::languageOfSetting(murvel::ShellSettings().language()));
  murvel::useQtTexts();
  QCommandLineParser parser;
  // The help page's place tells at once whether the install is whole.
  parser.setApplicationDescription(
      QCoreApplication::translate("Main",
                                  "murvelmate: een hulpje voor de murvelpuzzel.\n"
                                  "Met precies één BESTAND wordt die puzzel bij het starten geopend.\n"
                                  "Handleiding: %1")
          .arg(murvel::helpPageUrl().toString(QUrl::PreferLocalFile)));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QCoreApplication::translate("Main", "BESTAND"),
                               QCoreApplication::translate("Main", "het puzzelbestand dat geopend wordt"),
                               QCoreApplication::translate("Main", "[BESTAND]"));
  parser.process(core);
  return 0;
}

// What is wrong with the command line, or empty: an option that neither we nor Qt know, or a second file.
// Qt's own options (-platform NAME, -style NAME, -reverse, ...) pass, as QApplication takes them.
QString wrongArgument(int argc, char** argv) {
  static const char* const withValue[] = {"-platform",
                                          "-platformpluginpath",
                                          "-platformtheme",
                                          "-plugin",
                                          "-qwindowgeometry",
                                          "-qwindowtitle",
                                          "-qwindowicon",
                                          "-style",
                                          "-stylesheet",
                                          "-display",
                                          "-geometry",
                                          "-title",
                                          "-session",
                                          "-name",
                                          "-visual",
                                          "-fn",
                                          "-font",
                                          "-bg",
                                          "-background",
                                          "-fg",
                                          "-foreground",
                                          "-btn",
                                          "-button",
                                          "-im",
                                          "-inputstyle"};
  static const char* const alone[] = {"-reverse", "-widgetcount", "-nograb",     "-dograb",
                                      "-sync",    "-cmap",        "-testability"};
  int files = 0;
  bool afterDashes = false;
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (!afterDashes && a == "--") {
      afterDashes = true;
      continue;
    }
    if (afterDashes || !a.startsWith('-') || a == "-") {
      if (++files > 1) return QString::fromLocal8Bit(a);
      continue;
    }
    const QByteArray plain = a.startsWith("--") ? a.mid(1) : a;
    bool known = false;
    for (const char* o : withValue) {
      if (plain == o) {
        known = true;
        ++i;
      }
    }
    for (const char* o : alone) known = known || plain == o;
    if (!known) return QString::fromLocal8Bit(a);
  }
  return {};
}

// Says what is wrong and how the program is called, and ends it with status 64; needs no display.
int refuseArguments(int argc, char** argv, const QString& wrong) {
  QCoreApplication core(argc, argv);
  murvel::useLanguage(murvel::languageOfSetting(murvel::ShellSettings().language()));
  const QString text =
      (wrong.startsWith(QLatin1Char('-'))
           ? QCoreApplication::translate("Main", "murvelmate: onbekende optie %1").arg(wrong)
           : QCoreApplication::translate("Main", "murvelmate: één puzzelbestand tegelijk (ook %1 gegeven)")
                 .arg(wrong)) +
      QLatin1Char('\n') +
      QCoreApplication::translate("Main", "gebruik: murvelmate [--help] [--version] [BESTAND]") +
      QLatin1Char('\n');
  std::fputs(text.toLocal8Bit().constData(), stderr);
  return 64;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("murvelmate"));
  QCoreApplication::setApplicationVersion(QStringLiteral(MURVEL_VERSION));
  if (asksInformation(argc, argv)) return answerInformation(argc, argv);
  if (const QString wrong = wrongArgument(argc, argv); !wrong.isEmpty())
    return refuseArguments(argc, argv, wrong);

  // fontconfig reads its whole configuration before the first text can be measured, and Qt only asks
  // for it once the window is built. Read on another core while the display connection is made, it
  // mostly leaves the way to the first picture. With one core there is nothing to overlap, and a second
  // thread would only make every later allocation take a lock.
  std::thread fontConfiguration;
  if (usableCores() > 1) fontConfiguration = std::thread([] { FcInit(); });
  murvel::useWholeScaleFactors();
  QApplication app(argc, argv);
  if (fontConfiguration.joinable()) fontConfiguration.join();
  QApplication::setStyle(new murvel::ShellStyle(QApplication::style()));
  // Ties the windows to the desktop entry (Wayland app id) and gives every window the program's icon.
  QGuiApplication::setDesktopFileName(QLatin1String(murvel::appId));

  // Every window is built in one language, so the translation comes before the first of them.
  murvel::useLanguage(murvel::languageOfSetting(murvel::ShellSettings().language()));
  murvel::ShellWindow window;
  // The arguments' own bytes (Qt has taken its options out of argv): QCoreApplication::arguments() would
  // turn a file name that is not UTF-8 into the name of no file.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << murvel::fileNameFromBytes(QByteArray(argv[i]));
  murvel::PuzzleMaker puzzleMaker(window);
  window.start(arguments);
  // MURVEL_EXIT_AFTER_PAINT ends the program at its first picture, for start-up measurements.
  const char* measure = std::getenv("MURVEL_EXIT_AFTER_PAINT");
  AfterFirstPaint afterFirstPaint([measuring = measure != nullptr && *measure != 0, &window] {
    if (measuring) std::_Exit(0);
    // No dialog of Qt's can open before the first picture, so its texts can come after it.
    murvel::useQtTexts();
    // Decoding the icon's six sizes would hold up the first picture; the task bar can wait for it.
    QApplication::setWindowIcon(murvel::appIcon());
    // The question about work a crash left comes over the window it goes into.
    window.offerRecovery();
  });
  window.form().installEventFilter(&afterFirstPaint);
  window.show();

  // For scripts/screenshot.sh: grab the window once it has settled, save it and quit.
  if (const char* shot = std::getenv("MURVEL_SCREENSHOT"); shot != nullptr && *shot != 0) {
    const QString path = QString::fromLocal8Bit(shot);
    QTimer::singleShot(700, &window, [&window, path] {
      const bool saved = window.grab().save(path, "PNG");
      QCoreApplication::exit(saved ? 0 : 1);
    });
  }
  return app.exec();
}
