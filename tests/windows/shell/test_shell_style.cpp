// The application style: the platform's look unchanged, the menu bar's overflow arrow made when first used.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_style.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Puts the shell style over a fresh copy of the application's style for one test; afterwards the
// application gets a fresh copy of its own style back.
class ShellStyleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_name = QApplication::style()->name();
  }
  void TearDown() override { QApplication::setStyle(QStyleFactory::create(m_name)); }

  QStyle* useShellStyle() {
    QStyle* base = QStyleFactory::create(m_name);
    QApplication::setStyle(new ShellStyle(base));
    return base;
  }
  QImage windowPicture() {
    ShellWindow window(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
    window.askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window.start({});
    return window.grab().toImage();
  }

 private:
  QString m_name;
  QTemporaryDir m_dir;
};

TEST_F(ShellStyleTest, TheWindowLooksTheSame) {
  const QImage plain = windowPicture();
  useShellStyle();
  EXPECT_EQ(windowPicture(), plain);
}

// Long upright scroll bars are drawn in bands: across band edges, with the slider anywhere, pressed or
// not, enabled or not, and wherever on the device, they must come out as the base style draws them whole.
TEST_F(ShellStyleTest, LongScrollBarsAreDrawnAsTheBaseStyleDrawsThem) {
  QStyle* base = useShellStyle();
  QScrollBar bar(Qt::Vertical);
  bar.setRange(0, 100);
  bar.setPageStep(100);
  for (int length : {96, 190, 301, 697, 1000}) {
    for (int value : {0, 37, 63, 100}) {
      for (bool pressed : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << "length " << length << ", value " << value << ", pressed " << pressed);
        bar.setValue(value);
        bar.setEnabled(value != 63);
        bar.resize(bar.sizeHint().width(), length);
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = option.sliderValue = value;
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        option.subControls = QStyle::SC_All;
        if (pressed) {
          option.activeSubControls = QStyle::SC_ScrollBarSlider;
          option.state |= QStyle::State_Sunken;
        }
        const QPoint offset(length % 7, length % 5);  // where on the device the bar lies
        const auto draw = [&](const QStyle* style) {
          QImage picture(bar.size() + QSize(2 * offset.x() + 3, 2 * offset.y() + 3), QImage::Format_RGB32);
          picture.fill(Qt::white);
          QPainter painter(&picture);
          painter.translate(offset);
          style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
          return picture;
        };
        const QImage whole = draw(base);
        EXPECT_NE(whole.pixel(offset.x() + bar.width() / 2, offset.y() + length / 2), qRgb(255, 255, 255));
        EXPECT_EQ(draw(QApplication::style()), whole);
      }
    }
  }
}

TEST_F(ShellStyleTest, IconsAreTheBaseStylesOwnTheOverflowArrowMadeWhenLookedAt) {
  QStyle* base = useShellStyle();
  QMenuBar bar;
  const auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  ASSERT_NE(arrow, nullptr);
  struct Case {
    const char* name;
    QIcon shown, expected;
  };
  const Case cases[] = {
      {"overflow arrow", arrow->icon(), base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)},
      {"a copy of it", QIcon(arrow->icon()), base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)},
      {"close button", QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton),
       base->standardIcon(QStyle::SP_TitleBarCloseButton)},
      {"arrow down", QApplication::style()->standardIcon(QStyle::SP_ArrowDown),
       base->standardIcon(QStyle::SP_ArrowDown)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.expected.isNull());
    EXPECT_FALSE(c.shown.isNull());
    EXPECT_EQ(c.shown.availableSizes(), c.expected.availableSizes());
    for (int size : {8, 16, 32}) {
      EXPECT_EQ(c.shown.actualSize(QSize(size, size)), c.expected.actualSize(QSize(size, size))) << size;
      EXPECT_EQ(c.shown.pixmap(size).toImage(), c.expected.pixmap(size).toImage()) << size;
      EXPECT_EQ(c.shown.pixmap(size, QIcon::Disabled).toImage(),
                c.expected.pixmap(size, QIcon::Disabled).toImage())
          << size;
    }
  }
}

}  // namespace
}  // namespace murvel::test
