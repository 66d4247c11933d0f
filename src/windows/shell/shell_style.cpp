// The application's widget style: the platform's own, with pictures that no window shows yet made later.
#include "windows/shell/shell_style.h"

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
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

void ShellStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
  // Fewer rows than the raster engine shares out: (rows + 32) / 64 pieces, shared from two.
  constexpr int kBand = 95;
  const QPaintEngine* engine = painter->paintEngine();
  const QImage* device = engine != nullptr && engine->type() == QPaintEngine::Raster &&
                                 engine->paintDevice() != nullptr &&
                                 engine->paintDevice()->devType() == QInternal::Image
                             ? static_cast<const QImage*>(engine->paintDevice())
                             : nullptr;
  const QTransform& toDevice = painter->deviceTransform();
  const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
  // The style draws a pixel or two beyond the rectangle it is given.
  const QRect whole =
      device != nullptr ? option->rect.translated(offset).adjusted(-4, -4, 4, 4) & device->rect() : QRect();
  // A level bar is left whole: cut into bands, the corners of its lines come out otherwise.
  if (control != CC_ScrollBar || (option->state & State_Horizontal) || device == nullptr ||
      device->devicePixelRatio() != 1.0 ||
      painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
      toDevice.type() > QTransform::TxTranslate || QPointF(offset) != QPointF(toDevice.dx(), toDevice.dy()) ||
      whole.height() <= kBand) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // Each band is drawn over a copy of what lies beneath it, so its edge clips every fill and line the
  // style draws, whatever clip the style sets itself; the painter's own clip decides what is put back.
  for (int top = whole.top(); top <= whole.bottom(); top += kBand) {
    const QRect part(whole.left(), top, whole.width(), std::min(kBand, whole.bottom() + 1 - top));
    QImage band = device->copy(part);
    {
      QPainter bandPainter(&band);
      bandPainter.setRenderHints(painter->renderHints());
      bandPainter.setPen(painter->pen());
      bandPainter.setBrush(painter->brush());
      bandPainter.setFont(painter->font());
      bandPainter.setOpacity(painter->opacity());
      bandPainter.translate(offset - part.topLeft());
      QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
    }
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->setOpacity(1.0);
    painter->drawImage(part.topLeft() - offset, band);
    painter->restore();
  }
}

}  // namespace murvel
