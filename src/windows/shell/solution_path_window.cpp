// The solution path window: the path from the model, drawn by the board's own renderer.
#include "windows/shell/solution_path_window.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "lang/lang.h"
#include "model/game.h"
#include "model/grade.h"
#include "model/puzzle_check.h"
#include "windows/board/canvas.h"
#include "windows/form/main_window.h"
#include "windows/shell/shell_window.h"

namespace murvel {

namespace {

// Names and messages from the model come in Dutch and pass through the language table here; the
// explanations of the steps are shown as the hint gives them.
QString said(const std::string& dutch) {
  return QString::fromStdString(lang::message(dutch));
}

}  // namespace

// The board before a step, scaled to the space it has, never beyond its own size.
class PathBoardView : public QWidget {
 public:
  explicit PathBoardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pathBoard"));
    setMinimumSize(241, 241);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  void setImage(const QImage& image) {
    m_image = image;
    update();
  }
  // Before the first image there is nothing to measure, so a fixed square stands in; afterwards
  // the picture asks for its own size.
  QSize sizeHint() const override { return m_image.isNull() ? QSize(433, 433) : m_image.size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (m_image.isNull()) return;
    QPainter p(this);
    // Bounding by the image's size first is what prevents enlarging. A 433 x 433 image in a 300 x
    // 500 widget is bounded to 300 x 433, scaled to 300 x 300 and drawn at (0, 100); in a 600 x
    // 500 widget it stays 433 x 433, at (83, 33).
    const QSize size = m_image.size().scaled(this->size().boundedTo(m_image.size()), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    // Smoothing applies only to a shrunken picture; at its own size the pixels are copied exactly.
    p.setRenderHint(QPainter::SmoothPixmapTransform, size != m_image.size());
    p.drawImage(target, m_image);
  }

 private:
  QImage m_image;
};

// The path is worked out once, from the board as it stands when the window opens, and is not
// recomputed. The order matters: path and wrong digits first, then the summary and the list that
// read them, and the view, explanation and button before the first step is shown.
SolutionPathWindow::SolutionPathWindow(ShellWindow& window) : QDialog(&window), m_window(window) {
  setObjectName(QStringLiteral("solutionPathWindow"));
  setWindowTitle(QCoreApplication::translate("SolutionPath", "Oplossingspad"));
  TForm1& form = window.form();
  m_renderer.setPalette(form.renderer().palette());

  const Mode mode = Mode(form.state().mode);
  // pathStart also fills m_wrong, the cells whose digits disagree with the solution, so it has to
  // run before the mode is chosen below. In mdLines the board is used as it is and m_wrong stays
  // empty.
  const Board start = mode == mdLines ? form.board() : pathStart(form.board(), m_wrong);
  PathSettings settings;
  settings.deep = form.game().deepHints();
  // With wrong digits left out, a board in mdSolved is no longer complete, so its path is sought
  // as in mdSearch. With none wrong, mdSolved is passed on unchanged.
  m_path = solutionPath(start, mode == mdSolved && !m_wrong.empty() ? mdSearch : mode, settings);

  m_summary = new QLabel(this);
  m_summary->setObjectName(QStringLiteral("pathSummary"));
  m_summary->setWordWrap(true);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_summary->setText(summaryText());

  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("pathSteps"));
  m_list->setAccessibleName(QCoreApplication::translate("SolutionPath", "Stappen"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  m_list->setHeaderLabels({QCoreApplication::translate("SolutionPath", "Nr."),
                           QCoreApplication::translate("SolutionPath", "Soort"),
                           QCoreApplication::translate("SolutionPath", "Cellen"),
                           QCoreApplication::translate("SolutionPath", "Uitleg")});
  m_list->header()->setStretchLastSection(true);
  fillList();

  m_view = new PathBoardView(this);
  m_view->setAccessibleName(QCoreApplication::translate("SolutionPath", "Bord voor de stap"));
  m_explanation = new QLabel(this);
  m_explanation->setObjectName(QStringLiteral("pathExplanation"));
  m_explanation->setWordWrap(true);
  m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);

  m_goButton = new QPushButton(QCoreApplication::translate("SolutionPath", "&Ga hierheen"), this);
  m_goButton->setObjectName(QStringLiteral("pathGoHere"));
  // Push buttons in a dialog are auto-default, so Enter pressed in the list could trigger one of
  // them; this one would change the puzzle.
  m_goButton->setAutoDefault(false);
  auto* copy = new QPushButton(QCoreApplication::translate("SolutionPath", "&Kopiëren"), this);
  copy->setObjectName(QStringLiteral("pathCopy"));
  copy->setAutoDefault(false);
  auto* close = new QPushButton(QCoreApplication::translate("SolutionPath", "&Sluiten"), this);
  close->setAutoDefault(false);
  connect(m_goButton, &QPushButton::clicked, this, [this] { goHere(); });
  connect(copy, &QPushButton::clicked, this, [this] { copyPath(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* shortcut = new QShortcut(QKeySequence::Copy, this);
  connect(shortcut, &QShortcut::activated, this, [this] { copyPath(); });

  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(m_view, 1);
  rightLayout->addWidget(m_explanation);
  auto* split = new QSplitter(this);
  split->addWidget(m_list);
  split->addWidget(right);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_goButton);
  buttons->addWidget(copy);
  buttons->addStretch(1);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_summary);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  resize(1100, 640);

  // Connected before a row is made current below, because that change is what draws the first
  // step. Losing the current row gives -1, which shows the end of the path.
  connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    showStep(item == nullptr ? -1 : m_list->indexOfTopLevelItem(item));
  });
  // Held in a replaceable function, so goHere can be answered without a message box.
  askWrongDigits = [this](int count) {
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QCoreApplication::translate(
                        "SolutionPath",
                        "%1 ingevulde cijfers kloppen niet met de oplossing. Naar deze stap gaan zonder die "
                        "cijfers?")
                        .arg(count),
                    QMessageBox::NoButton, this);
    QPushButton* go =
        box.addButton(QCoreApplication::translate("SolutionPath", "Ga hierheen"), QMessageBox::AcceptRole);
    QPushButton* first = box.addButton(QCoreApplication::translate("SolutionPath", "Eerste foute tonen"),
                                       QMessageBox::ActionRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("SolutionPath", "Annuleren"), QMessageBox::RejectRole);
    // Enter picks the choice that leaves the entered digits alone; Escape and closing the box
    // count as Cancel.
    box.setDefaultButton(first);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == go      ? WrongDigitsAnswer::GoAnyway
           : box.clickedButton() == first ? WrongDigitsAnswer::ShowFirst
                                          : WrongDigitsAnswer::Cancel;
  };
  m_goButton->setEnabled(!m_path.steps.empty());
  if (!m_path.steps.empty()) {
    m_list->setCurrentItem(m_list->topLevelItem(0));
  } else {
    // Without steps no row ever becomes current, so the end board and its message are shown
    // directly.
    showStep(-1);
  }
  m_list->setFocus();
}

// Builds the text for both the label and the copied path: a head line, then the counts per kind,
// the reason the path stopped and the wrong digits, each only when there is something to tell.
QString SolutionPathWindow::summaryText() const {
  const SolutionPath& p = m_path;
  QStringList lines;
  QString head = QCoreApplication::translate("SolutionPath", "%1 stappen").arg(p.steps.size());
  if (p.hardest != hkNone)
    head +=
        QStringLiteral(" · ") +
        QCoreApplication::translate("SolutionPath", "zwaarste stap: %1").arg(said(hintKindName(p.hardest)));
  // Level 0 stands for no level and is left out.
  if (p.level != 0)
    head += QStringLiteral(" · ") + QCoreApplication::translate("SolutionPath", "niveau %1 (%2)")
                                        .arg(p.level)
                                        .arg(said(levelName(p.level)));
  lines << head;
  QStringList kinds;
  // Kinds are counted from 1 up to and including kHintKinds, and the kind itself is the index.
  for (int k = 1; k <= kHintKinds; ++k)
    if (p.kinds[std::size_t(k)] > 0)
      kinds << said(hintKindName(std::uint8_t(k))) + QStringLiteral(": ") +
                   QString::number(p.kinds[std::size_t(k)]);
  if (!kinds.isEmpty()) lines << kinds.join(QStringLiteral(" · "));
  if (p.ending != PathEnd::solved) lines << said(p.endMessage);
  if (!m_wrong.empty())
    lines << QCoreApplication::translate(
                 "SolutionPath",
                 "%1 ingevulde cijfers kloppen niet met de oplossing; het pad begint zonder die cijfers.")
                 .arg(m_wrong.size());
  return lines.join(QLatin1Char('\n'));
}

// Row k holds step k, with k + 1 shown as its number. currentStep, showStep and goHere rely on
// that match, so sorting or filtering the rows would point them at the wrong steps.
void SolutionPathWindow::fillList() {
  QList<QTreeWidgetItem*> items;
  items.reserve(qsizetype(m_path.steps.size()));
  for (std::size_t k = 0; k < m_path.steps.size(); ++k) {
    const PathStep& step = m_path.steps[k];
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::number(k + 1));
    item->setText(1, said(hintKindName(step.hint.hintKind)));
    item->setText(2, QString::fromStdString(stepCells(m_path.board, step)));
    const QString why = QString::fromStdString(step.hint.explanation);
    item->setText(3, why);
    item->setToolTip(3, why);
    // A screen reader on the row's first cell hears the whole step, not the number alone.
    item->setData(0, Qt::AccessibleTextRole,
                  QCoreApplication::translate("SolutionPath", "stap %1, %2, %3: %4")
                      .arg(item->text(0), item->text(1), item->text(2), why));
    items.append(item);
  }
  // One call adds all rows and hands their ownership to the tree; the first column can be measured
  // only after that.
  m_list->addTopLevelItems(items);
  m_list->resizeColumnToContents(0);
  m_list->setColumnWidth(1, 150);
  m_list->setColumnWidth(2, 130);
}

int SolutionPathWindow::currentStep() const {
  QTreeWidgetItem* item = m_list->currentItem();
  return item == nullptr ? -1 : m_list->indexOfTopLevelItem(item);
}

// A number outside the list is ignored and the current row stays.
void SolutionPathWindow::selectStep(int k) {
  if (k >= 0 && k < m_list->topLevelItemCount()) m_list->setCurrentItem(m_list->topLevelItem(k));
}

// Shows the board before step k, or the final board for any other k. With 12 steps, 0 gives the
// starting board, 11 the board before the last step, and -1 asks boardAt for 12, the board after
// all of them.
void SolutionPathWindow::showStep(int k) {
  const bool step = k >= 0 && std::size_t(k) < m_path.steps.size();
  const Board b = boardAt(m_path, step ? std::size_t(k) : m_path.steps.size());
  StepMarks marks;
  if (step) marks = stepMarks(m_path.steps[std::size_t(k)].hint);
  // A new QImage has undefined pixels, so paintPicture has to cover the whole board.
  m_image = QImage(BoardRenderer::boardSize(b.hCount, b.vCount), QImage::Format_RGB32);
  {
    // The canvas lives only in this block, so drawing has ended before the view takes the image.
    Canvas canvas(&m_image);
    // Drawn in mdSearch whatever the form's mode, the mode goHere also leaves the game in.
    const BoardScene scene{b, mdSearch, true, marks.selCell};
    m_renderer.paintPicture(canvas, scene, marks.highlighted, marks.list);
  }
  m_view->setImage(m_image);
  m_explanation->setText(step ? QString::fromStdString(m_path.steps[std::size_t(k)].hint.explanation)
                              : said(m_path.endMessage));
}

QString SolutionPathWindow::pathText() const {
  QString text = summaryText() + QLatin1Char('\n');
  for (std::size_t k = 0; k < m_path.steps.size(); ++k) {
    const PathStep& step = m_path.steps[k];
    // The three texts go in with one arg call, so a "%3" inside a name or explanation is not taken
    // for a placeholder.
    text += QStringLiteral("%1. %2: %3: %4\n")
                .arg(k + 1)
                .arg(said(hintKindName(step.hint.hintKind)),
                     QString::fromStdString(stepCells(m_path.board, step)),
                     QString::fromStdString(step.hint.explanation));
  }
  return text;
}

void SolutionPathWindow::copyPath() {
  QGuiApplication::clipboard()->setText(pathText());
}

// Puts the board before the selected step into the game and closes the window. Cancelling the
// question about wrong digits leaves both as they were.
void SolutionPathWindow::goHere() {
  const int k = currentStep();
  if (k < 0) return;
  Game& game = m_window.form().game();
  if (!m_wrong.empty()) {
    const WrongDigitsAnswer answer =
        askWrongDigits ? askWrongDigits(int(m_wrong.size())) : WrongDigitsAnswer::Cancel;
    if (answer == WrongDigitsAnswer::Cancel) return;
    if (answer == WrongDigitsAnswer::ShowFirst) {
      // Earlier marks go first, so that the ring set next is the one left showing; the digits
      // themselves are not touched.
      if (game.state().marksShown) game.clearMarks();
      game.selectCell(m_wrong.front());
      game.ringCell(m_wrong.front());
      game.showMsg(wrongDigitsMessage(int(m_wrong.size())));
      m_window.refreshModified();
      accept();
      return;
    }
  }
  // Taken from the stored path, which began without the wrong digits, so going on removes them
  // from the game as well.
  const Board target = boardAt(m_path, std::size_t(k));
  // target is captured by reference, so perform must run this function before it returns.
  game.perform([&target](Board& b, Mode& mode) {
    const int n = b.cellCount();
    // Cells are numbered from 1 to n inclusive. Only digit, status and options are carried over;
    // marks are wiped and the rest of the board is left alone.
    for (int c = 1; c <= n; ++c) {
      TCell& cell = b.cells[c];
      cell.digit = target.cells[c].digit;
      cell.status = target.cells[c].status;
      cell.options = target.cells[c].options;
      cell.mark = 0;
    }
    // A board before a step still has that step to do, so a game that was in mdSolved goes back to
    // searching.
    mode = mdSearch;
  });
  m_window.refreshModified();
  accept();
}

// open() returns at once, so the dialog lives on the heap and deletes itself on closing. It is
// modal to its window, which keeps the user from editing the puzzle under a path already worked
// out.
void showSolutionPath(ShellWindow& window) {
  auto* dialog = new SolutionPathWindow(window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace murvel
