/*
 * Checks the clickable areas over the cover preview, from the arithmetic that places them to what
 * clicks, pointing and the nearby controls do. Choosing a template builds the areas, kept by
 * object number in katava for texts and gpic for pictures, and a single layer widget finds the one
 * under the pointer. The stacking number of an area tells whether it was rebuilt or kept. Clicks
 * may end in modal windows, so code that must look inside one is queued on a timer before the
 * click. Dialog answers are set beforehand in answers, which also records the calls for checking
 * afterwards.
 */
#include "article_fixture.h"

#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "mainwindow/hit_area_placement.h"
#include "mainwindow/preview_box.h"
#include "model/document_store.h"
#include "output/picform.h"
#include "pictureeditor/picedit.h"
#include "support/test_files.h"
#include "widgets/tag.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QDir>
#include <QTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace tarvelo::test {
namespace {

TEST(HitAreaPlacement, ScalesFullSizeBoxesOntoTheFittedCopy)
{
    // The hit area at full-size left 800, width 400, with r 0.25 and x0 100.
    EXPECT_EQ(place_hit_area(QRectF(800, 40, 400, 200), 0.25, 100, 0), QRect(300, 10, 100, 50));
    // Halves go to the even pixel, for the hit areas and the copy under them alike.
    EXPECT_EQ(place_hit_area(QRectF(2, 6, 10, 14), 0.25, 0, 0), QRect(0, 2, 2, 4));
    // The same rounding takes 4.5 to 4, 5.5 to 6, 100.5 to 100 and 200.5 to 200. FittedBox names h
    // before w, while QRect takes the width first.
    EXPECT_EQ(fitted_copy_rect(FittedBox{.x = 4.5, .y = 5.5, .h = 200.5, .w = 100.5}), QRect(4, 6, 100, 200));

    // A square cover in a tall box is fitted by width and moved down by y0.
    const QSizeF square(6000, 6000);
    // The box height comes before the width here, unlike in QSize. The square takes the full width
    // of 100, and the 100 left of the height is split, so y is 50.
    const FittedBox tall_box = fit_to_box(200, 100, square);
    EXPECT_DOUBLE_EQ(tall_box.y, 50);
    const double r = hit_area_scale(tall_box, QSize(100, 200), square);
    EXPECT_DOUBLE_EQ(r, 100.0 / 6000);
    // At 100/6000 the area of 6000 x 3000 becomes 100 x 50, and the offset of 50 moves it down to
    // where the copy starts.
    EXPECT_EQ(place_hit_area(QRectF(0, 0, 6000, 3000), r, tall_box.x, tall_box.y), QRect(0, 50, 100, 50));

    // Twice as wide as high in a square box: a quarter of the height above.
    const QSizeF wide(12000, 6000);
    // A width of 400 for 12000 makes 6000 come out 200 high; of the 200 left over, half lies
    // above, so y is 100.
    const FittedBox square_box = fit_to_box(400, 400, wide);
    EXPECT_DOUBLE_EQ(square_box.w, 400);
    EXPECT_DOUBLE_EQ(square_box.h, 200);
    EXPECT_DOUBLE_EQ(square_box.x, 0);
    EXPECT_DOUBLE_EQ(square_box.y, 100);
    EXPECT_DOUBLE_EQ(hit_area_scale(square_box, QSize(400, 400), wide), 400.0 / 12000);

    // A cover without a size gives a scale of 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(hit_area_scale(FittedBox{}, QSize(400, 400), QSizeF()), 0);
}

// The tall cover (5800 x 11600 twips) in the 590 x 580 preview: fitted by
// height, 290 wide from x 150, at 0.05 pixels per twip.
TEST_F(ArticleTest, HitAreasLieOverTheirObjectsOnTheCentredPreview)
{
    open_window();
    choose_template("tall");
    // The white paper spans x 150 to 439 and the whole height.
    const QImage& shown = control<PreviewBox>("prev")->persistent_image();
    // The paper is 290 wide, so (590 - 290) / 2 = 150 puts its first column at x 150 and its last
    // at 439. The samples lie just inside and just outside these edges, not on them.
    for (const QPoint inside : {QPoint(151, 1), QPoint(295, 290), QPoint(438, 578)})
        EXPECT_EQ(shown.pixelColor(inside), QColor(Qt::white)) << inside.x();
    for (const QPoint outside : {QPoint(148, 290), QPoint(441, 290)})
        EXPECT_NE(shown.pixelColor(outside), QColor(Qt::white)) << outside.x();

    ASSERT_EQ(window->katava().count(2), 1u);
    const HitArea& text = window->katava().at(2);
    // Taken back through the scale, this is an object 2000 twips from the left and top, 2000 wide
    // and 1000 high: 150 + 2000 x 0.05 = 250, and 2000 x 0.05 = 100.
    EXPECT_EQ(text.geometry, QRect(250, 100, 100, 50));
    EXPECT_EQ(text.tooltip, QStringLiteral("לחץ לעריכת הטקסט - 2"));
    ASSERT_EQ(window->gpic().count(3), 1u);
    EXPECT_EQ(window->gpic().at(3).geometry, QRect(200, 200, 190, 150));
    EXPECT_EQ(window->gpic().at(3).tooltip, QStringLiteral("לחץ להוספת תמונה - 3"));
    // The two models stay hidden although their areas are in use; the layer is the widget that
    // takes part on screen.
    EXPECT_TRUE(control<HitAreaModel>("katava")->isHidden());
    EXPECT_TRUE(control<HitAreaModel>("gpic")->isHidden());
    // Object 4 has no area yet; it gets one only when the masthead text switch is turned on.
    EXPECT_EQ(window->katava().count(4), 0u);
    // One widget over the preview stands for them all, and finds the topmost.
    HitAreaLayer& layer = window->hit_areas();
    EXPECT_EQ(layer.geometry(), control<PreviewBox>("prev")->rect());
    // area_at returns the address of the very entry held in katava or gpic, not of a copy, and
    // null where no area lies.
    EXPECT_EQ(layer.area_at(QPoint(300, 120)), &text);
    EXPECT_EQ(layer.area_at(QPoint(300, 300)), &window->gpic().at(3));
    EXPECT_EQ(layer.area_at(QPoint(160, 500)), nullptr);
    EXPECT_FALSE(window->hit_area_flag_empty());
}

// A rebuilt area gets a new stacking number even when its geometry comes out the same, so that
// number is what tells a kept area from a rebuilt one. Changing the version keeps the areas;
// choosing a template builds them again, even the template already open.
TEST_F(ArticleTest, HitAreasStayOverAVersionChangeAndAreRebuiltOnAChoice)
{
    install_store();
    open_window();
    choose_template("tall");
    const uint64_t before = window->katava().at(2).stacking;
    choose_version(3);
    EXPECT_EQ(window->katava().at(2).stacking, before);
    choose_template("tall");
    ASSERT_EQ(window->katava().count(2), 1u);
    EXPECT_NE(window->katava().at(2).stacking, before);
    EXPECT_EQ(window->katava().at(2).geometry, QRect(250, 100, 100, 50));
}

TEST_F(ArticleTest, RightClickRemovesThePictureWithoutAsking)
{
    open_window();
    choose_template("tall");
    // The right button changes the version at once, leaving "nopic" as the picture's text. No
    // question is asked, but the change counts as an unsaved edit.
    click_hit_area(window->gpic().at(3), Qt::RightButton);
    EXPECT_STREQ(select_picture(app.current_version, 3).child_value(), "nopic");
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_TRUE(control<QPushButton>("updttxt")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("savetxt")->isEnabled());
    EXPECT_FALSE(window->edited_mark_empty());
}

TEST_F(ArticleTest, APictureClickOpensThePictureEditorOnlyOnAnExistingFile)
{
    const QString picture = root.filePath("photo.png");
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(picture));
    // An empty answer stands for a cancelled dialog. The second path names a file that was never
    // written, so the dialog returns a name with nothing behind it.
    const std::pair<std::optional<QString>, bool> choices[] = {
        {std::nullopt, false},
        {root.filePath("deleted.png"), false},
        {picture, true},
    };
    open_window();
    choose_template("tall");
    for (const auto& [choice, opens] : choices) {
        SCOPED_TRACE(choice.value_or("cancelled").toStdString());
        // Clears the record so the counts below belong to this round alone.
        answers.calls.clear();
        answers.file_answers = {choice};
        // Seen from inside the editor's modal loop, then closed without a change.
        QStringList editor_tags;
        // The click further down does not return while the editor's modal loop runs, so the look
        // inside has to be queued first. If no editor opens, the cast finds nothing. The timer is
        // local to the round and cannot fire into the next one.
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* editor = qobject_cast<PicEdit*>(QApplication::activeModalWidget())) {
                editor_tags << tag(editor) << tag(editor->orginal());
                editor->reject();
            }
        });
        look.start(0);
        // Pointing first raises the hit area, which the preview's Tag records.
        window->gpic_MouseMove(3);
        click_hit_area(window->gpic().at(3), Qt::LeftButton);
        const auto files = answers.calls_of("open_file");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].text, "All supported Images|*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.tif");
        // The editor carries the frame number in its own tag, and the path of the picked file in
        // the tag of its original picture.
        EXPECT_EQ(editor_tags, opens ? QStringList({"3", picture}) : QStringList());
        EXPECT_TRUE(window->edited_mark_empty());
        const auto messages = answers.calls_of("message");
        // Only a chosen file that cannot be opened is worth a message: none for the cancelled
        // dialog, one for the missing file, none for the good one.
        ASSERT_EQ(messages.size(), choice && !opens ? 1u : 0u);
        if (!messages.empty()) {
            EXPECT_TRUE(messages[0].text.contains(*choice)) << messages[0].text.toStdString();
        }
    }
}

// The first photo is looked for in the user's Pictures folder, every later
// one where the last came from, in the picture editor too and after a
// restart, as the settings file keeps it.
TEST_F(ArticleTest, PhotosAreLookedForWhereTheLastOneCameFrom)
{
    const QString pictures = root.filePath("Bilder");
    const QString trip = root.filePath("trip");
    ASSERT_TRUE(QDir().mkpath(pictures) && QDir().mkpath(trip) && QDir().mkpath(root.filePath("xdg")));
    // On Linux, Qt reads the user's Pictures folder from this file under XDG_CONFIG_HOME. Both the
    // file and the variable must be in place before the first dialog asks for its starting folder.
    write_file(root.filePath("xdg/user-dirs.dirs"), ("XDG_PICTURES_DIR=\"" + pictures + "\"\n").toUtf8());
    const QByteArray config_home = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", root.filePath("xdg").toUtf8());
    const QString photo = trip + "/beach.png";
    QImage(40, 30, QImage::Format_RGB32).save(photo);

    open_window();
    choose_template("tall");
    answers.file_answers = {photo};
    // Two dialogs come out of this step: the click on the frame opens the first, and loadpic
    // inside the editor the second. Rejecting the editor does not undo the remembered folder.
    with_picture_editor([&] { click_hit_area(window->gpic().at(3), Qt::LeftButton); },
                        [](PicEdit& editor) {
                            editor.findChild<QPushButton*>("loadpic")->click();
                            editor.reject();
                        });
    // Taken before the restart, because at(0) below has to be the first dialog of the restarted
    // window. The three starts are then the Pictures folder, the photo's folder, and the same
    // folder read back from the settings.
    auto files = answers.calls_of("open_file");
    restart_with_store();
    choose_template("tall");
    click_hit_area(window->gpic().at(3), Qt::LeftButton);
    files.push_back(answers.calls_of("open_file").at(0));
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].start, pictures);
    EXPECT_EQ(files[1].start, trip);
    EXPECT_EQ(files[2].start, trip);
    qputenv("XDG_CONFIG_HOME", config_home);
}

// The switch is not symmetrical. Turning it on rebuilds the areas, so text 2 gets a new stacking
// number; turning it off takes away area 4 and leaves the others as they are.
TEST_F(ArticleTest, TheMastheadTextSwitchAddsAndRemovesOnlyItsOwnHitArea)
{
    open_window();
    choose_template("tall");
    auto* kotxt = control<QCheckBox>("kotxt");
    ASSERT_FALSE(kotxt->isHidden());
    // The tag holds the number of the object that the switch turns on and off, the key its area
    // will have in katava.
    EXPECT_EQ(window->kotxt_tag(), "4");

    const uint64_t text_before = window->katava().at(2).stacking;
    kotxt->click();
    ASSERT_EQ(window->katava().count(4), 1u);
    EXPECT_EQ(window->katava().at(4).geometry, QRect(200, 25, 190, 50));
    ASSERT_EQ(window->katava().count(2), 1u);
    EXPECT_NE(window->katava().at(2).stacking, text_before);

    // Read again because turning the switch on has just replaced the earlier number.
    const uint64_t text_kept = window->katava().at(2).stacking;
    kotxt->click();
    EXPECT_EQ(window->katava().count(4), 0u);
    EXPECT_EQ(window->katava().at(2).stacking, text_kept);
    EXPECT_EQ(window->gpic().count(3), 1u);
}

// The highlight setting belongs to the model as well as to the single areas, so areas built for
// the next template start out with it.
TEST_F(ArticleTest, HighlightingEditingAreasCarriesOverToHitAreasBuiltLater)
{
    open_window();
    choose_template("two");
    auto* chedit = control<QCheckBox>("chedit");
    chedit->click();
    EXPECT_TRUE(window->katava().at(1).background_shown);
    choose_template("tall");
    EXPECT_TRUE(window->katava().at(2).background_shown);
    // Painted over the cover, and only over the area.
    const QPoint inside = window->katava().at(2).geometry.center();
    const QPoint outside(160, 500);
    // grab() renders the widget together with its children, so what is painted over the cover is
    // in the picture. Both grabs show the same cover, with only the highlight between them.
    const QImage painted = control<PreviewBox>("prev")->grab().toImage();
    chedit->click();
    const QImage plain = control<PreviewBox>("prev")->grab().toImage();
    EXPECT_NE(painted.pixelColor(inside), plain.pixelColor(inside));
    EXPECT_EQ(painted.pixelColor(outside), plain.pixelColor(outside));
    EXPECT_FALSE(window->katava().at(2).background_shown);
    EXPECT_FALSE(control<HitAreaModel>("katava")->background_shown());
}

// At most one of the two areas is raised at a time, across texts and pictures alike: raising the
// picture lowers the text. Moving off the areas resets the pointer but lowers nothing, so the last
// one pointed at stays raised.
TEST_F(ArticleTest, PointingRaisesOneHitAreaAndShowsTheCustomPointer)
{
    open_window();
    choose_template("tall");
    const HitArea& text = window->katava().at(2);
    const HitArea& picture = window->gpic().at(3);
    HitAreaLayer* layer = &window->hit_areas();
    move_pointer(layer, text.geometry.topLeft() + QPoint(5, 5));
    EXPECT_TRUE(text.raised);
    EXPECT_EQ(layer->cursor().shape(), Qt::PointingHandCursor);  // no pointer picture in this folder
    // Left for the list straight from the hit area, the pointer is the list's own there.
    EXPECT_EQ(control<QWidget>("tavnit")->cursor().shape(), Qt::ArrowCursor);
    move_pointer(layer, picture.geometry.topLeft() + QPoint(5, 5));
    EXPECT_FALSE(text.raised);
    EXPECT_TRUE(picture.raised);
    // The preview's tag follows the raised area and now holds the picture's number.
    EXPECT_EQ(tag(control<PreviewBox>("prev")), "3");
    // Outside every area the move reaches the preview below.
    move_pointer(layer, QPoint(2, 2));
    EXPECT_EQ(layer->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(picture.raised);
}

TEST_F(ArticleTest, TheMastheadColourIsAnEditSavedIntoTheVersion)
{
    open_window();
    choose_template("tall");
    auto* coll = control<QPushButton>("Coll");
    ASSERT_FALSE(coll->isHidden());
    EXPECT_EQ(window->coll_colour(), 255);

    // Cancelling the colour dialog leaves the version unedited, which the empty mark shows.
    answers.colour_answers = {std::nullopt};
    coll->click();
    EXPECT_TRUE(window->edited_mark_empty());

    answers.colour_answers = {65280};
    coll->click();
    EXPECT_FALSE(window->edited_mark_empty());
    EXPECT_EQ(window->coll_colour(), 65280);
    control<QPushButton>("updttxt")->click();
    // Reads the file from disk again, so the check rests on what updttxt wrote and not on the
    // version in memory. The colour is stored as decimal text.
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(app.textdata_path.toLocal8Bit().constData()));
    EXPECT_STREQ(select_cotarcolor(select_version(saved, "tall", 1)).child_value(), "65280");
}

// The output window opens modally in the view its first option names.
TEST_F(ArticleTest, ShowmeOpensTheOutputWindowInItsChosenView)
{
    open_window();
    choose_template("tall");
    PicForm* output = window->picform();
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->isHidden());
    // Both radio buttons carry the same object name, so they are told apart by their position in
    // the list. The window's own showme is a push button, and the type in the lookup keeps them
    // separate.
    const QList<QRadioButton*> options = output->findChildren<QRadioButton*>("showme");
    ASSERT_EQ(options.size(), 2);
    for (const int option : {1, 0}) {
        SCOPED_TRACE(option);
        options[option]->setChecked(true);
        bool shown_modally = false;
        bool scroll_bars = false;
        // Queued before the click, which blocks while the output window is modal. The values are
        // read from inside that loop, and done(0) ends it so that the click can return.
        QTimer::singleShot(0, output, [&] {
            shown_modally = output->isVisible() && output->isModal();
            scroll_bars = output->findChild<QScrollBar*>("Hbar")->isVisible();
            output->done(0);
        });
        control<QPushButton>("showme")->click();
        EXPECT_TRUE(shown_modally);
        // Option 1 is the view with scroll bars, option 0 the one without.
        EXPECT_EQ(scroll_bars, option == 1);
    }
}

TEST_F(ArticleTest, AMissingPictureRecordIsReportedAndTakesTheHitAreasAway)
{
    // Objects 1 and 2 are complete and come before the faulty object 3, so building is under way
    // when the error is met. The areas must be gone all the same, not left half built.
    write_file(program + "/templates/broken.xml",
               "<template id=\"broken\"><paper><align>ltr</align></paper>"
               "<dimension width=\"6000\" height=\"6000\"/><objects>"
               "<object num=\"1\" objtype=\"koteret\"><objdim left=\"0\" top=\"0\" width=\"10\" height=\"10\"/></object>"
               "<object num=\"2\" objtype=\"text\"><objdim left=\"0\" top=\"0\" width=\"600\" height=\"600\"/>"
               "<shura/></object>"
               "<object num=\"3\" objtype=\"missingrecord\"/>"
               "<object num=\"4\" objtype=\"malben\"/></objects></template>");
    open_window();
    choose_template("broken");
    const auto messages = answers.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "No record data");
    EXPECT_EQ(messages[0].title, "Error");
    EXPECT_EQ(messages[0].icon, MessageIcon::critical);
    EXPECT_TRUE(window->katava().empty());
    EXPECT_TRUE(control<QPushButton>("Coll")->isHidden());
    // No override pointer may be left behind when loading stops early.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tarvelo::test
