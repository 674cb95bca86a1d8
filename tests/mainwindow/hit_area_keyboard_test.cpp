// The cover by keyboard and for screen readers: Tab walks the hit areas in
// reading order, Enter, Space and Delete act on them, and each is named by
// what it holds.
#include "article_fixture.h"

#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "model/document_store.h"
#include "render/render_context.h"
#include "support/test_files.h"
#include "texteditor/txtedit.h"
#include "widgets/tag.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tarvelo::test {
namespace {

// Two rows of two: a headline and a frame at the top, the same below.
QByteArray grid_template(const char* id, const char* align)
{
    // A text object gets two shura elements and so two text lines, which the screen reader test
    // counts on; a picture gets none. With a width of 2000 and lefts of 500 and 3000, the left
    // column ends at 2500 and the areas stay apart.
    const auto object = [](int num, const char* type, int left, int top) {
        return QStringLiteral("<object num=\"%1\" objtype=\"%2\"><objdim left=\"%3\" top=\"%4\" width=\"2000\" "
                              "height=\"1000\" angel=\"0\"/>%5</object>")
            .arg(num)
            .arg(type)
            .arg(left)
            .arg(top)
            .arg(QString(type) == "text" ? "<shura/><shura/>" : "");
    };
    return QStringLiteral("<template id=\"%1\"><paper><align>%2</align></paper><dimension width=\"6000\" "
                          "height=\"6000\"/><objects>%3%4%5%6</objects></template>")
        .arg(id, align, object(1, "text", 500, 500), object(2, "picture", 3000, 500), object(3, "text", 500, 3000),
             object(4, "picture", 3000, 3000))
        .toUtf8();
}

// The two grid templates hold the same four objects and differ only in id and align, so a
// different walk can only come from the reading direction. Both are written to disk in SetUp,
// before open_on opens the window and chooses one.
class HitAreaKeyboardTest : public ArticleTest {
public:
    void SetUp() override
    {
        ArticleTest::SetUp();
        write_file(program + "/templates/grid_ltr.xml", grid_template("grid_ltr", "ltr"));
        write_file(program + "/templates/grid_rtl.xml", grid_template("grid_rtl", "rtl"));
    }

    HitAreaLayer& layer() { return window->hit_areas(); }

    void open_on(const QString& name)
    {
        open_window();
        choose_template(name);
        // With no active window QApplication::focusWidget() is null, and tab() sends its key to
        // that widget.
        QApplication::setActiveWindow(window.get());
    }

    // Tab (or Shift+Tab) from wherever the focus is; the object then focused
    // on the cover, 0 when the focus has left it.
    int tab(bool forward = true)
    {
        // The key goes to whatever holds the focus now, not to the cover, so repeated calls carry
        // on from where the last one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        // Zero cannot be mistaken for an object, since the templates here number their objects
        // from 1.
        return layer().hasFocus() && layer().focused() ? layer().focused()->index : 0;
    }

    void tab_into_cover()
    {
        // The exit button is the last stop before the cover, so a single Tab from it lands on the
        // first area in reading order.
        control<QPushButton>("cmdExit1")->setFocus(Qt::TabFocusReason);
        tab();
    }
};

TEST_F(HitAreaKeyboardTest, TabWalksTheCoverInReadingOrderAndLeavesIt)
{
    // Objects 1 and 2 form the top row and 3 and 4 the bottom one. Both directions finish a row
    // before going down; rtl only starts each row from the right, giving 2, 1, 4, 3.
    const std::pair<const char*, std::vector<int>> covers[] = {
        {"grid_ltr", {1, 2, 3, 4}},
        {"grid_rtl", {2, 1, 4, 3}},
    };
    for (const auto& [cover, order] : covers) {
        SCOPED_TRACE(cover);
        open_on(cover);
        // The cover comes after the window's last button.
        control<QPushButton>("cmdExit1")->setFocus(Qt::TabFocusReason);
        std::vector<int> walked;
        // Four Tabs visit the four areas and a fifth leaves the cover. Shift+Tab then comes back
        // in at the end: for rtl it lands on 3, then on 4.
        for (size_t step = 0; step < order.size(); ++step)
            walked.push_back(tab());
        EXPECT_EQ(walked, order);
        EXPECT_EQ(tab(), 0);
        EXPECT_EQ(tab(false), order.back());
        EXPECT_EQ(tab(false), order[order.size() - 2]);
        // Shown on the preview: a ring round the focused area.
        const QRect focused = layer().focused()->geometry;
        // The preview is grabbed with the focus on the cover and again after it has moved to a
        // navigation button. The pixel just left of the area must differ and the centre must not,
        // so the ring runs outside the area and leaves its content visible.
        const QImage ringed = control<QWidget>("prev")->grab().toImage();
        window->nav(0)->setFocus();
        const QImage plain = control<QWidget>("prev")->grab().toImage();
        const QPoint edge(focused.left() - 1, focused.center().y());
        EXPECT_NE(ringed.pixelColor(edge), plain.pixelColor(edge));
        EXPECT_EQ(ringed.pixelColor(focused.center()), plain.pixelColor(focused.center()));
    }
}

TEST_F(HitAreaKeyboardTest, EnterEditsSpaceChoosesAPictureAndDeleteEmptiesAFrame)
{
    install_store();
    open_on("grid_ltr");
    tab_into_cover();
    ASSERT_EQ(layer().focused()->index, 1);
    QString editor_tag;
    // Set before the key press, because Return opens the editor modally and keyClick does not
    // return until it closes. The timer fires inside the editor's own event loop, notes the tag
    // and cancels; if no editor opened, the tag stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        if (auto* editor = qobject_cast<TxtEdit*>(QApplication::activeModalWidget())) {
            editor_tag = tag(editor->updatetxt());
            editor->cansul_Click();
        }
    });
    QTest::keyClick(&layer(), Qt::Key_Return);
    EXPECT_EQ(editor_tag, "0");
    // The keyboard is back on the cover where it was.
    QCoreApplication::processEvents();
    ASSERT_TRUE(layer().hasFocus());
    EXPECT_EQ(layer().focused()->index, 1);

    // Delete on a headline does nothing.
    QTest::keyClick(&layer(), Qt::Key_Delete);
    EXPECT_TRUE(window->edited_mark_empty());

    EXPECT_EQ(tab(), 2);
    QTest::keyClick(&layer(), Qt::Key_Space);
    EXPECT_EQ(answers.calls_of("open_file").size(), 1u);
    QTest::keyClick(&layer(), Qt::Key_Delete);
    EXPECT_STREQ(select_picture(app.current_version, 2).child_value(), "nopic");
    EXPECT_FALSE(window->edited_mark_empty());
    EXPECT_EQ(layer().focused()->index, 2);
}

TEST_F(HitAreaKeyboardTest, ScreenReadersFindEachAreaNamedByWhatItHolds)
{
    QDir().mkpath(program + "/language");
    // Written before the window opens. The gpic entry holds two patterns parted by a bar, the
    // first for a frame with a picture and the second for an empty one.
    write_file(program + "/language/English.lng",
               "[article]\nkatava(0).Tag=Headline: %1\ngpic(0).Tag=Picture frame %1: %2|Empty picture frame %1\n");
    app.interface_lang = "English";
    open_on("grid_ltr");
    const pugi::xpath_node_set lines = select_text_lines(app.current_version, 1);
    ASSERT_EQ(lines.size(), 2u);
    lines[0].node().text().set("DANA");
    // The name joins both lines, trims the ends and shrinks runs of spaces: "DANA" and " TURNS
    // 40! " are read as "DANA TURNS 40!".
    lines[1].node().text().set(" TURNS  40! ");
    // A headline with no words yet is told by its number.
    for (const pugi::xpath_node& line : select_text_lines(app.current_version, 3))
        line.node().text().set("");
    select_picture(app.current_version, 2).text().set("holiday.jpg");
    select_picture(app.current_version, 4).text().set("nopic");

    QAccessibleInterface* cover = QAccessible::queryAccessibleInterface(&layer());
    ASSERT_NE(cover, nullptr);
    ASSERT_EQ(cover->childCount(), 4);
    QStringList names;
    for (int i = 0; i < cover->childCount(); ++i) {
        QAccessibleInterface* area = cover->child(i);
        EXPECT_EQ(area->role(), QAccessible::Button);
        EXPECT_EQ(area->parent(), cover);
        EXPECT_EQ(cover->indexOfChild(area), i);
        names << area->text(QAccessible::Name);
    }
    EXPECT_EQ(names, QStringList({"Headline: DANA TURNS 40!", "Picture frame 2: holiday.jpg", "Headline: 3",
                                  "Empty picture frame 4"}));

    const HitArea& frame = window->gpic().at(2);
    const QPoint on_screen = layer().mapToGlobal(frame.geometry.center());
    ASSERT_NE(cover->childAt(on_screen.x(), on_screen.y()), nullptr);
    EXPECT_EQ(cover->childAt(on_screen.x(), on_screen.y())->text(QAccessible::Name), names[1]);
    // Taking the centre's place within the layer from its place on screen gives the layer's origin
    // on screen; adding the area's top left then gives the rectangle in the screen coordinates
    // that accessibility uses.
    EXPECT_EQ(cover->child(1)->rect(), QRect(on_screen - frame.geometry.center() + frame.geometry.topLeft(),
                                             frame.geometry.size()));

    tab_into_cover();
    ASSERT_NE(cover->focusChild(), nullptr);
    EXPECT_EQ(cover->focusChild()->text(QAccessible::Name), names[0]);
    EXPECT_TRUE(cover->child(0)->state().focused);
    EXPECT_FALSE(cover->child(1)->state().focused);
}

// Tabbing into the pane would take the cover away; once it is gone, Tab
// reaches the pane again.
TEST_F(HitAreaKeyboardTest, TabPassesTheWebPaneByWhileTheCoverIsShown)
{
    web_panes_maker = [](QWidget* window) { return std::make_unique<BlankWebPanes>(window); };
    open_on("grid_ltr");
    QWidget* web = control<QWidget>("Web");
    // Walks 40 Tabs forward and 40 back and notes whether any stop fell inside the pane. It asks
    // for an ancestor, not for equality, because the view inside the pane takes the focus, not the
    // pane itself.
    const auto reaches_web = [&] {
        bool reached = false;
        for (const bool forward : {true, false}) {
            for (int step = 0; step < 40; ++step) {
                tab(forward);
                reached = reached || web->isAncestorOf(QApplication::focusWidget());
            }
        }
        return reached;
    };
    window->nav(1)->setFocus();
    EXPECT_FALSE(reaches_web());
    // The walk itself must not have taken the cover away, or the check before it would prove
    // nothing.
    EXPECT_FALSE(control<QWidget>("Frview")->isHidden());
    window->nav(1)->click();
    ASSERT_TRUE(control<QWidget>("Frview")->isHidden());
    EXPECT_TRUE(reaches_web());
}

// Takes the place of the text routine: it registers the object's box as a hit area, draws nothing
// and reports no error.
std::optional<RecordError> hit_area_only(RenderContext& context)
{
    context.host.create_text_hit_area(context.state.object_num, context.state.box.rect());
    return std::nullopt;
}

// The window crashed at 30,000 hit areas, one widget each.
TEST_F(HitAreaKeyboardTest, ACoverOfThirtyThousandObjectsIsShownWithEveryHitArea)
{
    constexpr int count = 30000;
    QByteArray objects;
    // Lays the objects out 100 to a row: number 250 gets left 50 * 60 = 3000 and top 2 * 20 = 40.
    // Boxes are 100 by 40 but the steps are 60 and 20, so neighbours overlap.
    for (int num = 1; num <= count; ++num)
        objects += "<object num=\"" + QByteArray::number(num) + "\" objtype=\"text\"><objdim left=\"" +
                   QByteArray::number(num % 100 * 60) + "\" top=\"" + QByteArray::number(num / 100 * 20) +
                   "\" width=\"100\" height=\"40\" angel=\"0\"/><shura/></object>";
    write_file(program + "/templates/many.xml",
               "<template id=\"many\"><paper><align>ltr</align></paper><dimension width=\"6000\" height=\"6020\"/>"
               "<objects>" + objects + "</objects></template>");
    // Hit areas only: the drawing of so many texts is measured elsewhere.
    const ObjectRoutines routines{{{"text", hit_area_only}}, nullptr};
    app.program_folder = program;
    window = std::make_unique<Article>(app, routines, web_panes_maker);
    window->show();
    choose_template("many");
    QApplication::setActiveWindow(window.get());
    // repaint() paints at once instead of waiting for the event loop, so the whole cover has been
    // painted before anything is counted.
    window->repaint();
    ASSERT_EQ(window->katava().size(), static_cast<size_t>(count));
    const HitArea& last = window->katava().at(count);
    EXPECT_EQ(layer().area_at(last.geometry.center()), &last);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&layer())->childCount(), count);
    tab_into_cover();
    EXPECT_EQ(layer().focused()->index, 1);
    EXPECT_EQ(tab(), 2);
}

}  // namespace
}  // namespace tarvelo::test
