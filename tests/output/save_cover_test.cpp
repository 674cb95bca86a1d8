/*
 * Saves covers through the output window's button with scripted dialogs, then reads the written
 * files back to check format, size, colour and quality. A plain filled canvas is enough for saves
 * at canvas size; saves at a chosen resolution need a real cover that can be drawn again. The test
 * folder is also the settings folder, so a successful save leaves its remembered folder, type and
 * resolution there too.
 */
#include "export/save_cover_image.h"
#include "model/xml_file.h"
#include "output_fixture.h"
#include "support/test_files.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

using namespace tarvelo;
using test::OutputWindowFixture;

namespace {

// From the file's signature: asking Qt to guess loads every image plugin.
QByteArray format_of(const QString& path)
{
    // Four bytes cover the longest signature compared here, that of a PDF.
    const QByteArray head = test::read_file(path).left(4);
    if (head.startsWith("\x89PNG"))
        return "png";
    if (head.startsWith("BM"))
        return "bmp";
    if (head.startsWith("\xFF\xD8"))
        return "jpeg";
    if (head.startsWith("%PDF"))
        return "pdf";
    return "unknown";
}

// Noise makes the JPEG file size follow the quality closely.
void fill_with_noise(QImage& image)
{
    // The fixed seed gives the same noise in each run, so file sizes can be compared; the mask
    // below makes each pixel opaque.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
}

struct SaveCoverFixture : OutputWindowFixture {
    void set_jpgcompress(const char* value)
    {
        // Replaces the settings in memory only, and the next save reads them from there.
        const std::string settings = std::string("<config><jpgcompress>") + value + "</jpgcompress></config>";
        ASSERT_TRUE(load_xml_string(app.config_doc, settings, false).ok);
    }

    QString save_through_the_window(const QString& name)
    {
        // The answer must be queued before the click, because the dialog is asked for during it.
        // The returned path is the one given to the dialog; whether a file exists there is for the
        // test to check.
        const QString path = folder.filePath(name);
        scripted.file_answers.push_back(path);
        control<QPushButton>("cmdSave").click();
        return path;
    }
};

}  // namespace

TEST_F(SaveCoverFixture, OffersTheFormatsWithPngAsTheDefaultExtension)
{
    draw_canvas(1500, 3000);
    save_through_the_window("cover.png");
    const auto calls = scripted.calls_of("save_file");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "JPEG File Interchange Format (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap Image (*.bmp)|*.bmp"
                             "|Portable Png (*.png)|*.png|PDF (*.pdf)|*.pdf");
    EXPECT_EQ(calls[0].default_extension, "png");
}

TEST_F(SaveCoverFixture, TheFormatFollowsTheLastThreeCharactersExactly)
{
    // At 15 twips to the pixel this canvas is 100 by 200 pixels, the size each file must have.
    draw_canvas(1500, 3000);
    const struct {
        const char* name;
        QByteArray format;
    } cases[] = {
        {"cover.png", "png"},
        {"cover.bmp", "bmp"},
        {"cover.jpg", "jpeg"},
        // No row of the table: the image component decides by the extension.
        {"cover.jpeg", "jpeg"},
        {"cover.JPG", "jpeg"},
        {"cover.PNG", "png"},
        {"cover", "png"},
    };
    for (const auto& c : cases) {
        // For the name without an extension the file is looked for at exactly that path, so
        // nothing may be appended; its content is still PNG.
        const QString path = save_through_the_window(c.name);
        EXPECT_EQ(format_of(path), c.format) << c.name;
        EXPECT_EQ(QImage(path, c.format.constData()).size(), QSize(100, 200)) << c.name;
    }
    EXPECT_TRUE(scripted.calls_of("message").empty());
}

TEST_F(SaveCoverFixture, JpegQualityComesFromTheSettingsOnlyForAnExactJpgEnding)
{
    draw_canvas(3000, 3000);
    fill_with_noise(form.pic_surface().image());
    const QString unset = save_through_the_window("unset.jpg");
    set_jpgcompress("5");
    const QString low = save_through_the_window("low.jpg");
    // The setting is still 5 here, but the ending is not exactly "jpg", so the file must come out
    // near the default size.
    const QString capitals = save_through_the_window("capitals.JPG");
    set_jpgcompress("not a number");
    const QString unreadable = save_through_the_window("unreadable.jpg");

    // Same quality, give or take the coding switch set for a jpg ending.
    const auto near_default = [default_size = QFileInfo(unset).size()](const QString& path) {
        // Within a tenth of the size saved without a setting counts as the same quality.
        return std::abs(QFileInfo(path).size() - default_size) < default_size / 10;
    };
    EXPECT_LT(QFileInfo(low).size() * 3, QFileInfo(unset).size());
    EXPECT_TRUE(near_default(capitals));
    EXPECT_TRUE(near_default(unreadable));
}

TEST_F(SaveCoverFixture, TheSavedSizeIsTheCanvasWhateverTheView)
{
    // The canvas is 1000 pixels high, far more than the viewport shows, so the pixel checked in
    // the last row would be lost if only the visible part were saved.
    draw_canvas(1500, 15000);
    for (const int16_t mode : {0, 1}) {
        form.Res(mode);
        const QString path = save_through_the_window(QString("view%1.bmp").arg(mode));
        const QImage saved(path);
        EXPECT_EQ(saved.size(), QSize(100, 1000)) << mode;
        EXPECT_EQ(saved.pixelColor(50, 999), QColor(Qt::red)) << mode;
    }
}

// The resolution chosen beside the button draws the cover again for the file;
// a PDF file is the cover drawn as a page whatever the resolution.
TEST_F(SaveCoverFixture, TheChosenResolutionDrawsTheCoverAgainForTheFile)
{
    draw_cover(1500, 3000);
    auto& resolution = control<QComboBox>("saveres");
    ASSERT_EQ(resolution.count(), 4);
    EXPECT_EQ(resolution.currentData().toInt(), 96);
    // Looked up by its dpi value, so the test does not depend on the order of the entries.
    resolution.setCurrentIndex(resolution.findData(300));
    const QImage fine(save_through_the_window("fine.png"));
    // 1500 twips are 1500 / 1440 inch, which at 300 dpi gives 312.5 pixels; 3000 twips give
    // exactly 625.
    EXPECT_EQ(fine.size(), QSize(312, 625));
    // The file stores whole dots per metre, so the value converted back to dpi is only close to
    // 300.
    EXPECT_NEAR(fine.dotsPerMeterX() * 0.0254, 300, 0.5);
    EXPECT_EQ(fine.pixelColor(156, 300), QColor(Qt::red));  // 312.5 pixels wide, rounded to even
    EXPECT_EQ(format_of(save_through_the_window("cover.pdf")), "pdf");
    EXPECT_TRUE(scripted.calls_of("message").empty());

    // 32767 twips square at 600 dpi would take 186 million pixels.
    draw_cover(32767, 32767);
    resolution.setCurrentIndex(resolution.findData(600));
    const QString refused = save_through_the_window("huge.png");
    EXPECT_FALSE(QFileInfo::exists(refused));
    const auto messages = scripted.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("600 dpi"));
}

TEST_F(SaveCoverFixture, ACancelledDialogWritesNothing)
{
    draw_canvas(1500, 3000);
    // No file answer is queued, so the scripted dialog counts the call as unanswered and acts as
    // cancelled.
    control<QPushButton>("cmdSave").click();
    EXPECT_EQ(scripted.unanswered, 1);
    // The settings would be written to this same folder, so an empty one also shows that a
    // cancelled save remembers nothing.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(scripted.calls_of("message").empty());
}

TEST_F(SaveCoverFixture, AFileThatCannotBeWrittenIsReported)
{
    draw_canvas(1500, 3000);
    const QString path = save_through_the_window("missing folder/cover.png");
    EXPECT_FALSE(QFileInfo::exists(path));
    const auto messages = scripted.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    // Isolated, so a right-to-left sentence shows the path in its own order.
    EXPECT_TRUE(messages[0].text.contains(QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069)))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, MessageIcon::critical);
}

TEST(SaveCoverImage, AnUndrawnCanvasIsAnErrorAndWritesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("cover.png");
    // A filled result is the error; an empty one would mean success.
    EXPECT_TRUE(save_cover_image(QImage(), path, std::nullopt).has_value());
    EXPECT_FALSE(QFileInfo::exists(path));
}

// The next save opens where the last one went, with its type and resolution,
// from the settings file, in this window and the next; the window says where
// the file went.
TEST_F(SaveCoverFixture, TheNextSaveStartsWhereTheLastWentInItsTypeAndResolution)
{
    draw_cover(1500, 3000);
    const QString elsewhere = folder.filePath("covers");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    EXPECT_TRUE(control<QWidget>("savedframe").isHidden());
    control<QComboBox>("saveres").setCurrentIndex(control<QComboBox>("saveres").findData(150));
    save_through_the_window("covers/first.jpg");
    EXPECT_FALSE(control<QWidget>("savedframe").isHidden());
    EXPECT_TRUE(control<QLabel>("savedto").text().contains(QDir::toNativeSeparators(folder.filePath("covers/first.jpg"))));

    save_through_the_window("second.bmp");
    // The second dialog opened before second.bmp was chosen, so its start and extension come from
    // the first save. The settings file read below already holds the second one's folder and type.
    const auto calls = scripted.calls_of("save_file");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].start, elsewhere);
    EXPECT_EQ(calls[1].default_extension, "jpg");
    const QByteArray stored = test::read_file(folder.filePath("config.xml"));
    EXPECT_TRUE(stored.contains("<coverfolder>" + folder.path().toUtf8() + "</coverfolder>")) << stored.constData();
    EXPECT_TRUE(stored.contains("<covertype>bmp</covertype>")) << stored.constData();
    EXPECT_TRUE(stored.contains("<coverres>150</coverres>")) << stored.constData();

    PicForm next(app, host, nullptr);
    EXPECT_EQ(next.findChild<QComboBox*>("saveres")->currentData().toInt(), 150);
    // A remembered folder that has gone gives way to the Pictures folder.
    QDir(folder.path()).removeRecursively();
    // An empty answer cancels the dialog, since only the folder it starts in matters here.
    scripted.file_answers.push_back(std::nullopt);
    next.findChild<QPushButton*>("cmdSave")->click();
    EXPECT_NE(scripted.calls_of("save_file").back().start, folder.path());
    EXPECT_FALSE(scripted.calls_of("save_file").back().start.isEmpty());
}

// "Open folder" shows the saved file's folder; where nothing can, it says so.
TEST_F(SaveCoverFixture, OpenFolderShowsTheSavedFilesFolderOrSaysItCannot)
{
    draw_cover(1500, 3000);
    save_through_the_window("cover.png");
    // The first click succeeds and stays silent; the second fails, so the single message below
    // belongs to it.
    scripted.show_folder_answers = {true, false};
    control<QPushButton>("openfolder").click();
    control<QPushButton>("openfolder").click();
    const auto shown = scripted.calls_of("show_folder");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, folder.path());
    const auto messages = scripted.calls_of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QChar(0x2066) + QDir::toNativeSeparators(folder.path()) + QChar(0x2069)))
        << messages[0].text.toStdString();
    // A folder that cannot be shown is only a warning, unlike a cover that could not be written,
    // which is critical.
    EXPECT_EQ(messages[0].icon, MessageIcon::warning);
}
