// Puzzle codes in the window: the code of the board to the clipboard, and a code typed in as the puzzle.
#include "windows/shell/puzzle_codes.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "files/puzzle_code.h"
#include "files/puzzle_file.h"
#include "files/puzzle_input.h"
#include "files/whole_file.h"
#include "lang/lang.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_window.h"

namespace murvel {

// Content decides first, the name only afterwards. An empty result hands the file to ordinary
// opening; true or false means it was dealt with here, so the caller must not open it again.
std::optional<bool> openByContent(ShellWindow& shell, const QString& path) {
  const std::filesystem::path file = pathOfFileName(path);
  std::string bytes;
  // Only the start of the file is read, up to one byte past the text limit, so a text that is too
  // long still differs from one that just fits.
  if (readFileStart(file, kMaxPuzzleText + 1, bytes) != ReadResult::ok) return std::nullopt;
  const ContentKind kind = contentKind(bytes);
  const std::uint8_t named = fileKind(file.filename().native());
  if (kind == ContentKind::record) {
    // A record under its own kind of name is left to ordinary opening; under another name it is
    // opened here.
    if (named == fkCurrent || named == fkExtension) return std::nullopt;
    TForm1& form = shell.form();
    const std::uint8_t result = form.openPuzzleFile(path);
    // The board takes on the path and caption only after a successful load, while the outcome is
    // reported either way.
    if (result == opLoaded) form.setFile(path, QString::fromStdString(puzzleCaption(file)));
    form.reportOpen(result);
    return result == opLoaded;
  }
  if (kind == ContentKind::oldRecord && named == fkOld) return std::nullopt;
  // Whatever remains goes to the importer, including an old record whose name is not of the old
  // kind.
  const bool taken = shell.exchange().importFile(path);
  // Under a puzzle file's name, what is no puzzle gets the puzzle file's own message.
  if (!taken && named != fkNone) return std::nullopt;
  return taken;
}

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Codes", "Code invoeren"));
  auto* intro =
      new QLabel(QCoreApplication::translate("Codes",
                                             "Typ of plak een puzzelcode, zoals MV1-ABCDE-…; hoofdletters, "
                                             "streepjes en spaties doen er niet toe."),
                 this);
  intro->setWordWrap(true);
  m_edit = new QLineEdit(this);
  m_edit->setObjectName(QStringLiteral("code"));
  m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);
  m_problem = new QLabel(this);
  m_problem->setObjectName(QStringLiteral("problem"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("Codes", "Openen"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("Maker", "Annuleren"));
  // OK goes through check() instead of straight to accept(), so after this button board() holds
  // the puzzle read from the line.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (check()) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // textEdited fires for the user's typing only, so the reason stays visible until the line is
  // really changed.
  connect(m_edit, &QLineEdit::textEdited, m_problem, &QLabel::clear);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(m_edit);
  layout->addWidget(m_problem);
  layout->addWidget(buttons);
}

// Reads into a local board and copies it to m_board only on success, so a failed try leaves the
// earlier board alone. A failure's position counts from 1, with 0 for no particular place:
// position 3 becomes setSelection(2, 1), the third character.
bool CodeDialog::check() {
  const QByteArray utf8 = m_edit->text().toUtf8();
  Board b;
  const CodeResult r = readPuzzleCode(std::string_view(utf8.constData(), std::size_t(utf8.size())), b);
  if (r.ok) {
    m_board = b;
    m_problem->clear();
    return true;
  }
  m_problem->setText(QString::fromStdString(lang::message(r.message)));
  // The place counts characters as typed, which is what the line counts too (beyond the 16 bits of
  // one code unit nothing is a code character anyway).
  if (r.position > 0) m_edit->setSelection(r.position - 1, 1);
  // Clicking OK may have moved the focus to the button; back in the line, the next key typed
  // replaces the selected character.
  m_edit->setFocus();
  return false;
}

PuzzleCodes::PuzzleCodes(ShellWindow& shell) : QObject(&shell), m_shell(shell) {
  // Hands back the text, not the dialog's board: takeCode() reads it again, so a replaced askCode
  // follows the same path.
  askCode = [this] {
    CodeDialog dialog(&m_shell);
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.codeEdit()->text();
  };
  m_shell
      .addCommand(MenuPlace::EditClipboard, QCoreApplication::translate("Codes", "Kopiëren als &code"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyCodeCommand(); })
      ->setObjectName(QStringLiteral("actionCopyCode"));
  m_shell
      .addCommand(MenuPlace::FileExchange, QCoreApplication::translate("Codes", "&Code invoeren…"),
                  QKeySequence(), [this] { enterCodeCommand(); })
      ->setObjectName(QStringLiteral("actionEnterCode"));
}

QString PuzzleCodes::puzzleCodeText() const {
  TForm1& form = m_shell.form();
  if (form.state().mode == mdLines) return QString();
  return QString::fromStdString(puzzleCode(form.board()));
}

// The empty case is tested before the clipboard is touched, so what was copied earlier survives
// when there is no code.
void PuzzleCodes::copyCodeCommand() {
  const QString code = puzzleCodeText();
  if (code.isEmpty()) {
    m_shell.form().showMsg(QStringLiteral("geen code: eerst de groepen vormen"));
    return;
  }
  QGuiApplication::clipboard()->setText(code);
  m_shell.form().showMsg(QStringLiteral("code gekopieerd: %1").arg(code));
}

void PuzzleCodes::enterCodeCommand() {
  const QString code = askCode ? askCode() : QString();
  if (!code.isEmpty()) takeCode(code);
}

bool PuzzleCodes::takeCode(const QString& code) {
  // Needs a name of its own: the string_view below points into these bytes and does not keep them
  // alive.
  const QByteArray utf8 = code.toUtf8();
  Board board;
  const CodeResult r = readPuzzleCode(std::string_view(utf8.constData(), std::size_t(utf8.size())), board);
  if (!r.ok) {
    m_shell.form().showMsg(QString::fromStdString(r.message));
    return false;
  }
  // Asked only once the code has proved readable, so a mistyped code never raises the question,
  // and a refusal leaves the board as it was.
  if (!m_shell.maybeSave()) return false;
  m_shell.showNewBoard(board, mdDigits, QStringLiteral("murvelmate"), true, true);
  return true;
}

}  // namespace murvel
