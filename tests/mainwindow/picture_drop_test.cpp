// A picture file dropped on a frame of the preview opens the picture editor
// on it, as the open dialog does; anything else dropped does nothing.
#include "article_fixture.h"

#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "mainwindow/picture_drop.h"
#include "model/document_store.h"
#include "pictureeditor/picedit.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QUndoStack>
#include <QUrl>

namespace tarvelo::test {
namespace {

// The caller owns the returned data. Drag and drop events keep only a raw pointer to it, so the
// owner has to outlive the events built on it.
std::unique_ptr<QMimeData> files(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// None of these paths needs to exist: the function judges the URL and the file name, and leaves a
// missing file to be reported later, when the editor would open.
TEST(DroppedPictureFile, OneLocalFileWithAPictureNameOnly)
{
    struct Case {
        QList<QUrl> urls;
        std::optional<QString> file;
    };
    // The extension counts in either case, so SUMMER.JPG passes, while a file named just "png" has
    // no extension and fails. A web address fails despite its .png ending, and two pictures are
    // refused rather than the first one taken.
    const Case cases[] = {
        {{QUrl::fromLocalFile("/photos/beach.png")}, "/photos/beach.png"},
        {{QUrl::fromLocalFile("/photos/SUMMER.JPG")}, "/photos/SUMMER.JPG"},
        {{QUrl::fromLocalFile("/photos/scan.tif")}, "/photos/scan.tif"},
        {{QUrl::fromLocalFile("/photos/notes.txt")}, std::nullopt},
        {{QUrl::fromLocalFile("/photos/png")}, std::nullopt},
        {{QUrl("https://example.org/beach.png")}, std::nullopt},
        {{QUrl::fromLocalFile("/photos/a.png"), QUrl::fromLocalFile("/photos/b.png")}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // value(0) gives a default QUrl for the empty list, where plain indexing would be out of
        // range.
        SCOPED_TRACE(c.urls.value(0).toString().toStdString());
        EXPECT_EQ(dropped_picture_file(files(c.urls).get()), c.file);
    }
    // Plain text that reads like a picture path carries no URLs, so it is no dropped file.
    QMimeData text;
    text.setText("/photos/beach.png");
    EXPECT_EQ(dropped_picture_file(&text), std::nullopt);
    EXPECT_EQ(picture_file_filter(), "All supported Images|*.gif;*.jpg;*.jpeg;*.bmp;*.png;*.tif");
}

class PictureDropTest : public ArticleTest {
public:
    void SetUp() override
    {
        // The base set-up comes first; with the tall template shown, picture frame 3, which drop()
        // aims at, exists.
        ArticleTest::SetUp();
        show_tall();
    }
    // Drags `path` over the frame and drops it, as a file manager does;
    // whether the frame took the drag.
    bool drop(const QString& path)
    {
        // The events go to the one layer over the preview; the position alone decides which frame
        // is meant.
        HitAreaLayer* layer = &window->hit_areas();
        const std::unique_ptr<QMimeData> data = files({QUrl::fromLocalFile(path)});
        const QPoint centre = window->gpic().at(3).geometry.center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(layer, &enter);
        // The drop is sent even if the drag was refused, so a test also sees that such a drop has
        // no effect.
        QDropEvent dropped(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(layer, &dropped);
        QCoreApplication::processEvents();
        return enter.isAccepted();
    }
};

TEST_F(PictureDropTest, APhotoDroppedOnAFrameOpensTheEditorOnIt)
{
    const QString photo = write_photo("beach.png");
    bool taken = false;
    const QString opened = with_picture_editor([&] { taken = drop(photo); }, [](PicEdit& editor) {
        editor.findChild<QPushButton*>("putpic")->click();
    });
    EXPECT_TRUE(taken);
    EXPECT_EQ(opened, photo);
    // The version names the picture beach.jpg although beach.png was dropped.
    EXPECT_STREQ(select_picture(app.current_version, 3).child_value(), "beach.jpg");
    EXPECT_FALSE(window->edited_mark_empty());
    // The whole change is one step in the undo history, and no open dialog was shown on the way.
    EXPECT_EQ(window->history().count(), 1);
    EXPECT_TRUE(answers.calls_of("open_file").empty());
}

TEST_F(PictureDropTest, AnythingElseDroppedDoesNothing)
{
    // The file really exists, so its absence cannot be why the drop is refused.
    const QString notes = root.filePath("notes.txt");
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    // Starts as the opposite of the expected result, so a drop that never ran would fail the check
    // below.
    bool taken = true;
    EXPECT_EQ(with_picture_editor([&] { taken = drop(notes); }, [](PicEdit&) {}), QString());
    EXPECT_FALSE(taken);
    EXPECT_STREQ(select_picture(app.current_version, 3).child_value(), "nopic2");
    EXPECT_TRUE(window->edited_mark_empty());
    EXPECT_TRUE(answers.calls.empty());
}

// A picture name for a file that is gone says so, as the dialog's choice does.
TEST_F(PictureDropTest, ADroppedFileThatIsGoneIsReported)
{
    // The name ends in .png and passes the name check, so the failure shows up only when the file
    // itself is wanted.
    EXPECT_EQ(with_picture_editor([&] { drop(root.filePath("gone.png")); }, [](PicEdit&) {}), QString());
    ASSERT_EQ(answers.calls_of("message").size(), 1u);
    EXPECT_TRUE(answers.calls_of("message").front().text.contains("gone.png"));
}

}  // namespace
}  // namespace tarvelo::test
