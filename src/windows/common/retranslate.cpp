// Puts the texts of open windows into another language, through the catalogues of src/lang.
#include "windows/common/retranslate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

namespace murvel {
namespace {

class Retranslator {
 public:
  Retranslator(lang::Language from, lang::Language to) : m_from(from), m_to(to) {}

  QString text(const QString& shown) const {
    if (shown.isEmpty()) return shown;
    return QString::fromStdString(lang::retranslate(m_from, m_to, shown.toStdString()));
  }

  void action(QAction* a) {
    if (a == nullptr || m_seen.contains(a)) return;
    m_seen.insert(a);
    // A tooltip Qt makes from the text follows the text by itself; only one set of its own is changed.
    const QString derived = QString(a->text()).remove(QLatin1Char('&'));
    const bool ownTip = a->toolTip() != derived;
    const QString tip = a->toolTip();
    a->setText(text(a->text()));
    if (ownTip) a->setToolTip(text(tip));
    if (!a->statusTip().isEmpty()) a->setStatusTip(text(a->statusTip()));
    if (QMenu* m = a->menu()) widget(m);
  }

  void widget(QWidget* w) {
    if (m_seen.contains(w)) return;
    m_seen.insert(w);
    // Also of widgets inside a window: the main window makes its caption from the form's title.
    if (!w->windowTitle().isEmpty()) w->setWindowTitle(text(w->windowTitle()));
    w->setToolTip(text(w->toolTip()));
    w->setStatusTip(text(w->statusTip()));
    w->setAccessibleName(text(w->accessibleName()));
    w->setAccessibleDescription(text(w->accessibleDescription()));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text(b->text()));
    if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->pixmap().isNull()) l->setText(text(l->text()));
    if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text(g->title()));
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setPlaceholderText(text(e->placeholderText()));
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) c->setItemText(i, text(c->itemText(i)));
    }
    if (auto* t = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < t->count(); ++i) t->setTabText(i, text(t->tabText(i)));
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) table(t);
    if (auto* t = qobject_cast<QTreeWidget*>(w)) tree(t);
    if (auto* s = qobject_cast<QStatusBar*>(w); s != nullptr && !s->currentMessage().isEmpty())
      s->showMessage(text(s->currentMessage()));
    if (auto* m = qobject_cast<QMenu*>(w)) action(m->menuAction());
    for (QAction* a : w->actions()) action(a);
  }

  void table(QTableWidget* t) {
    for (int c = 0; c < t->columnCount(); ++c) {
      if (QTableWidgetItem* h = t->horizontalHeaderItem(c)) h->setText(text(h->text()));
    }
    for (int r = 0; r < t->rowCount(); ++r) {
      if (QTableWidgetItem* h = t->verticalHeaderItem(r)) h->setText(text(h->text()));
      for (int c = 0; c < t->columnCount(); ++c) {
        if (QTableWidgetItem* i = t->item(r, c)) i->setText(text(i->text()));
      }
    }
  }

  void tree(QTreeWidget* t) {
    if (QTreeWidgetItem* h = t->headerItem()) {
      for (int c = 0; c < h->columnCount(); ++c) h->setText(c, text(h->text(c)));
    }
    for (QTreeWidgetItemIterator it(t); *it != nullptr; ++it) {
      for (int c = 0; c < (*it)->columnCount(); ++c) (*it)->setText(c, text((*it)->text(c)));
    }
  }

 private:
  lang::Language m_from, m_to;
  QSet<QObject*> m_seen;
};

// Each object once: a menu is a window of its own as well as the menu of an action.
void retranslateWith(Retranslator& r, QWidget* window) {
  r.widget(window);
  for (QWidget* w : window->findChildren<QWidget*>()) r.widget(w);
}

void sendLanguageChange(QWidget* window) {
  // Qt's own widgets (standard buttons) and texts kept in Dutch follow here; QWidget passes the event
  // on to its children.
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(window, &change);
}

}  // namespace

void retranslateWindow(QWidget* window, lang::Language from, lang::Language to) {
  if (window == nullptr) return;
  if (from != to) {
    Retranslator r(from, to);
    retranslateWith(r, window);
  }
  sendLanguageChange(window);
}

void retranslateAllWindows(lang::Language from, lang::Language to) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  if (from != to) {
    Retranslator r(from, to);
    for (QWidget* w : windows) retranslateWith(r, w);
  }
  for (QWidget* w : windows) sendLanguageChange(w);
}

}  // namespace murvel
