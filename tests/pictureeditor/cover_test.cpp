// The whole road of a photo: chosen on the main window, framed and committed
// in the editor, saved with the version, and drawn on the cover after the
// program starts again.
#include "mainwindow/article.h"
#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "mainwindow/template_list.h"
#include "model/document_store.h"
#include "output/picform.h"
#include "pictureeditor/picedit.h"
#include "platform/scripted_dialogs.h"
#include "support/test_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

// A start of the program on `program`, showing the frame template.
struct Program {
    explicit Program(const QString& program) : window((app.program_folder = program, app))
    {
        window.show();
        auto* list = window.findChild<TemplateList*>("tavnit");
        list->setCurrentItem(list->findItems("frame", Qt::MatchExactly).value(0));
        window.tavnit_Click();
    }
    QRgb cover_at(const QPoint& at) { return window.picform()->pic_surface().image().pixel(at); }

    AppState app;
    Article window;
};

// The photo's orange, through a JPEG.
bool photo_colour(QRgb pixel)
{
    return std::abs(qRed(pixel) - 240) + std::abs(qGreen(pixel) - 130) + std::abs(qBlue(pixel) - 20) <= 12;
}

TEST(PictureOnTheCover, ACommittedPhotoIsSavedAndDrawnAfterARestart)
{
    QTemporaryDir root;
    const QString program = root.filePath("program");
    QDir().mkpath(program + "/templates");
    QDir().mkpath(root.filePath("appdata"));
    ASSERT_TRUE(QFile::copy(test_data("pictureeditor/frame.xml"), program + "/templates/frame.xml"));
    qputenv("appdata", root.filePath("appdata").toLocal8Bit());
    ScriptedDialogs answers;
    ScopedDialogs scoped(answers);
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(qRgb(240, 130, 20));
    const QString source = root.filePath("holiday.png");
    ASSERT_TRUE(photo.save(source));
    // The picture box: 200 x 150 pixels at (100, 100).
    const QPoint inside(200, 175);

    {
        Program first(program);
        Article& window = first.window;
        EXPECT_FALSE(photo_colour(first.cover_at(inside)));

        answers.file_answers = {source};
        QString object_tag;
        // Inside the editor's modal loop, once it has framed the photo.
        QTimer commit;
        QObject::connect(&commit, &QTimer::timeout, [&] {
            auto* editor = qobject_cast<PicEdit*>(QApplication::activeModalWidget());
            if (!editor || editor->framed_picture().isNull())
                return;
            commit.stop();
            object_tag = editor->property("Tag").toString();
            editor->findChild<QPushButton*>("putpic")->click();
        });
        commit.start(0);
        QTest::mouseClick(&window.hit_areas(), Qt::LeftButton, {}, window.gpic().at(2).geometry.center());
        EXPECT_EQ(object_tag, "2");
        EXPECT_STREQ(select_picture(first.app.current_version, 2).child_value(), "holiday.jpg");
        EXPECT_TRUE(QFile::exists(program + "/temppic/holiday.jpg"));
        EXPECT_FALSE(window.edited_mark_empty());
        EXPECT_TRUE(photo_colour(first.cover_at(inside)));
        window.findChild<QPushButton*>("updttxt")->click();
        EXPECT_TRUE(window.edited_mark_empty());
    }

    Program restarted(program);
    EXPECT_TRUE(photo_colour(restarted.cover_at(inside)));
    EXPECT_TRUE(answers.calls_of("message").empty());
    qunsetenv("appdata");
}

}  // namespace
}  // namespace tarvelo::test
