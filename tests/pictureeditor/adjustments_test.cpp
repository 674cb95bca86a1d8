#include "picedit_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>

namespace tarvelo::test {
namespace {

const QRgb grey = qRgb(100, 100, 100);

QImage flat(QRgb colour)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

void click_picbar(const PicEdit& editor, const char* key)
{
    editor.findChild<QToolBar*>("Picbar")->findChild<QAction*>(key)->trigger();
}

TEST_F(PicEditTest, TheToolbarHoldsItsButtonsInOrder)
{
    open_editor(write_picture("grey.png", flat(grey)));
    QStringList keys;
    QStringList captions;
    for (QAction* action : editor->findChild<QToolBar*>("Picbar")->actions()) {
        keys << action->objectName();
        captions << action->text();
    }
    EXPECT_EQ(keys, QStringList({"reset", "morebright", "lessbright", "morecont", "lesscont", "sepia", "EdgeDetect"}));
    EXPECT_EQ(captions, QStringList({"איפוס", "בהירות", "בהירות", "ניגודיות", "ניגודיות", "גוון", "קצוות"}));
    EXPECT_EQ(editor->findChild<QCheckBox*>("flip")->text(), "הפוך תמונה");
}

TEST_F(PicEditTest, AdjustmentsAccumulateOnThePictureAndResetUndoesThem)
{
    open_editor(write_picture("grey.png", flat(grey)));
    const QRgb before = framed_at(150, 100);
    click_picbar(*editor, "morebright");
    const QRgb brighter = framed_at(150, 100);
    EXPECT_GT(qRed(brighter), qRed(before) + 30);
    click_picbar(*editor, "morebright");
    EXPECT_GT(qRed(framed_at(150, 100)), qRed(brighter) + 30);
    click_picbar(*editor, "lessbright");
    EXPECT_EQ(framed_at(150, 100), brighter);
    click_picbar(*editor, "lessbright");
    EXPECT_EQ(framed_at(150, 100), before);

    // They survive a change of mode and zoom, which only move the window.
    click_picbar(*editor, "lesscont");
    const QRgb flatter = framed_at(150, 100);
    EXPECT_NE(flatter, before);
    editor->picstat_Click(0);
    EXPECT_EQ(framed_at(150, 100), flatter);
    click_picbar(*editor, "reset");
    EXPECT_EQ(framed_at(150, 100), before);
    EXPECT_EQ(answers.calls.size(), 0u);
}

TEST_F(PicEditTest, TheTintAsksForAColourAndACancelChangesNothing)
{
    open_editor(write_picture("grey.png", flat(grey)));
    const QRgb before = framed_at(150, 100);
    answers.colour_answers = {std::nullopt, 0x0000FF};
    click_picbar(*editor, "sepia");
    EXPECT_EQ(framed_at(150, 100), before);
    EXPECT_EQ(editor->work_image().GetPicture()->pixel(10, 10), grey);
    click_picbar(*editor, "sepia");
    const auto asked = answers.calls_of("colour");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "0");  // starting from black
    const QRgb tinted = framed_at(150, 100);
    EXPECT_GT(qRed(tinted), qBlue(tinted) + 40);
}

TEST_F(PicEditTest, EdgesAndAnUnknownKeyRepaintFromTheWorkImage)
{
    QImage halves = flat(qRgb(0, 0, 0));
    for (int y = 0; y < 400; ++y)
        for (int x = 300; x < 600; ++x)
            halves.setPixel(x, y, qRgb(255, 255, 255));
    open_editor(write_picture("halves.png", halves));
    click_picbar(*editor, "EdgeDetect");
    // Flat areas have no edges; the meeting of black and white has.
    EXPECT_EQ(framed_at(60, 40), qRgb(255, 255, 255));
    EXPECT_LT(qGray(framed_at(150, 50)), 160);
    editor->Picbar_ButtonClick("edgedetect");  // keys compare with their letter case
    EXPECT_EQ(framed_at(60, 40), qRgb(255, 255, 255));
}

TEST_F(PicEditTest, EveryFlipClickMirrorsAndLoadingAnotherFileDropsTheMirror)
{
    const QString first = write_picture("first.png", quadrants(600, 400));
    const QString second = write_picture("second.png", quadrants(900, 600));
    open_editor(first);
    auto* flip = editor->findChild<QCheckBox*>("flip");
    flip->click();
    EXPECT_TRUE(flip->isChecked());
    EXPECT_TRUE(near_colour(framed_at(10, 10), qRgb(0, 255, 0)));

    answers.file_answers = {second};
    editor->findChild<QPushButton*>("loadpic")->click();
    EXPECT_TRUE(flip->isChecked());
    EXPECT_TRUE(near_colour(framed_at(10, 10), qRgb(255, 0, 0)));

    flip->click();
    EXPECT_FALSE(flip->isChecked());
    EXPECT_TRUE(near_colour(framed_at(10, 10), qRgb(0, 255, 0)));
}

}  // namespace
}  // namespace tarvelo::test
