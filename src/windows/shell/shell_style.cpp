// The application's widget style: the platform's own, with pictures that no window shows yet made later.
#include "windows/shell/shell_style.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <memory>
#include <optional>

namespace murvel {

namespace {

// An icon that asks the style for its pictures the first time anyone looks at them.
class DeferredIconEngine : public QIconEngine {
 public:
  struct Source {
    QPointer<QStyle> style;
    QStyle::StandardPixmap standardIcon;
    std::optional<QStyleOption> option;
    QPointer<const QWidget> widget;
    std::optional<QIcon> made;
  };

  explicit DeferredIconEngine(std::shared_ptr<Source> source) : m_source(std::move(source)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("murvel.deferred"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(m_source); }

 private:
  const QIcon& icon() {
    Source& s = *m_source;
    if (!s.made) {
      const QStyleOption* option = s.option ? &*s.option : nullptr;
      s.made = s.style ? s.style->standardIcon(s.standardIcon, option, s.widget) : QIcon();
    }
    return *s.made;
  }

  std::shared_ptr<Source> m_source;  // shared by copies, so the pictures are read once
};

}  // namespace

ShellStyle::ShellStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const {
  if (standardIcon != SP_ToolBarHorizontalExtensionButton)
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  std::optional<QStyleOption> copied;
  if (option != nullptr) copied = *option;
  auto source = std::make_shared<DeferredIconEngine::Source>(
      DeferredIconEngine::Source{baseStyle(), standardIcon, std::move(copied), widget, std::nullopt});
  return QIcon(new DeferredIconEngine(std::move(source)));
}

}  // namespace murvel
