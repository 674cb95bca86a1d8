// The window on the screen: it grows for large type no further than the
// screen, the lines scroll past that, and it is placed at the size it shows with.
#include "txtedit_fixture.h"

#include "platform/screen.h"
#include "widgets/tag.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>

namespace tarvelo::test {
namespace {

std::string line_of(int points)
{
    return text_line(R"(fontcolor="0" font="Liberation Sans" fstyle="regular" charset="0" align="right" fontsize=")" +
                         std::to_string(points) + "\"",
                     "words");
}

class ScreenTest : public TxtEditTest {
public:
    QScrollArea& lines() const { return *control<QScrollArea>("lines"); }
    int buttons_bottom() const { return control<QPushButton>("updatetxt")->geometry().bottom(); }
};

TEST_F(ScreenTest, TheWindowGrowsOnceAndNoFurtherThanTheScreenAndTheLinesScroll)
{
    const ScopedScreenSize screen({800, 600});
    TemplateSpec small_type;
    for (int i = 0; i < 3; ++i)
        small_type.shuras += R"(<shura fontcolor="0" font="Liberation Sans" fontsize="12" fstyle="regular"/>)";
    load(small_type, line_of(36) + line_of(24) + line_of(12));
    open();
    const int design_height = editor->height();
    control<QCheckBox>("Checkall")->click();
    answers.font_answers.push_back(FontDescription{"Liberation Sans", 400, 400, false, 0});
    button("font")->trigger();
    const int grown = editor->height();
    EXPECT_GT(grown, design_height);
    EXPECT_LE(grown, 600);
    EXPECT_LT(buttons_bottom(), grown);
    EXPECT_TRUE(lines().verticalScrollBar()->isVisible());
    EXPECT_LE(lines().geometry().bottom(), control<QPushButton>("updatetxt")->y());

    // Every further press, even cancelled, leaves the window as it is.
    const int buttons_at = buttons_bottom();
    for (int press = 0; press < 3; ++press) {
        button("font")->trigger();
        EXPECT_EQ(editor->height(), grown) << press;
        EXPECT_EQ(buttons_bottom(), buttons_at) << press;
    }

    // A line entered below the visible part is scrolled into view.
    line(2).setFocus();
    QApplication::processEvents();
    EXPECT_GT(lines().verticalScrollBar()->value(), 0);
    const QRect shown = lines().viewport()->rect();
    EXPECT_TRUE(shown.contains(line(2).mapTo(lines().viewport(), QPoint(0, 0))));

    // Back to small type, the window shrinks to its design and nothing scrolls.
    control<QRadioButton>("RESET")->click();
    EXPECT_EQ(editor->height(), design_height);
    EXPECT_FALSE(lines().verticalScrollBar()->isVisible());
}

// An object stored with large type is laid out before the window is
// placed, so all of it, frame included, is on the screen.
TEST_F(ScreenTest, AnObjectWithLargeTypeOpensWhollyOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const ScopedScreenSize screen(area.size());
    load({}, line_of(400) + line_of(400) + line_of(12));
    open();
    EXPECT_GT(editor->height(), 500);
    EXPECT_TRUE(area.contains(editor->frameGeometry())) << editor->frameGeometry().y() << " "
                                                        << editor->frameGeometry().height();
}

// A paragraph object taller than the screen: the window stops at the screen
// and the wrapping box scrolls.
TEST_F(ScreenTest, AParagraphTallerThanTheScreenScrollsInsideTheWindow)
{
    const ScopedScreenSize screen({800, 600});
    TemplateSpec tall;
    tall.objdim = R"(left="1000" top="1000" width="4000" height="12000")";
    load(tall, text_line(R"(fontcolor="0" font="Liberation Sans" fontsize="12" fstyle="regular" align="full")",
                         "words"));
    open();
    auto* multi = control<QTextEdit>("multi");
    EXPECT_LE(editor->height(), 600);
    EXPECT_LT(buttons_bottom(), editor->height());
    EXPECT_LE(multi->geometry().bottom(), control<QPushButton>("updatetxt")->y());
    EXPECT_EQ(multi->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The line limit is still the object's, not the box's.
    EXPECT_GT(tag(multi).toInt(), 30);
}

// On the smallest screen every tool shows on the tool bar, none behind an
// overflow button; on a large one the pictures and check marks are as large
// as the window's proportions make them.
TEST_F(ScreenTest, TheToolBarAndTheCheckMarksFollowTheScreen)
{
    struct Case {
        QSize screen;
        int icon;  // 20 pixels on the design screen
    };
    for (const Case& c : {Case{{640, 480}, 16}, Case{{800, 600}, 20}, Case{{3840, 2160}, 72}}) {
        SCOPED_TRACE(c.screen.width());
        const ScopedScreenSize screen(c.screen);
        load({}, line_of(20) + line_of(20));
        open();
        auto* txtbar = control<QToolBar>("txtbar");
        EXPECT_EQ(txtbar->iconSize(), QSize(c.icon, c.icon));
        QApplication::processEvents();
        for (const char* key : {"font", "color", "left", "center", "right"}) {
            const QWidget* tool = txtbar->widgetForAction(button(key));
            ASSERT_NE(tool, nullptr) << key;
            EXPECT_TRUE(tool->isVisible()) << key;
            EXPECT_LE(tool->geometry().right(), txtbar->width()) << key;
            // Drawn at that size, not enlarged from a smaller picture.
            EXPECT_TRUE(button(key)->icon().availableSizes().contains(QSize(c.icon, c.icon))) << key;
        }
        for (int i = 0; i < 2; ++i) {
            const QCheckBox& check = tick(i);
            EXPECT_GE(check.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &check), c.icon * 13 / 20 - 1)
                << i;
        }
    }
}

}  // namespace
}  // namespace tarvelo::test
