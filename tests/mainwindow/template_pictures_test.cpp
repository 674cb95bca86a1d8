// The templates' pictures in the list: drawn in the background, kept in the
// workspace, drawn again when a template changes, a placeholder for a broken one.
#include "mainwindow/template_pictures.h"
#include "support/test_files.h"
#include "widgets/form_scale.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace tarvelo;

namespace {

// Fills the list by hand in a fixed order that the tests rely on: row 0 is the broken template,
// row 1 is tall and row 2 is two. The folder is declared first, so it is destroyed last and
// outlives the list and the state that point into it.
struct TemplatePicturesTest : ::testing::Test {
    QTemporaryDir root;
    AppState app;
    QListWidget list;

    void SetUp() override
    {
        app.program_folder = root.filePath("program");
        app.appdata_dir = root.filePath("workspace");
        app.textdata_path = root.filePath("workspace/textdata.xml");
        QDir().mkpath(app.program_folder + "/templates");
        QDir().mkpath(app.appdata_dir);
        for (const char* name : {"tall.xml", "two.xml"})
            ASSERT_TRUE(QFile::copy(test::test_data(QStringLiteral("mainwindow/") + name),
                                    app.program_folder + "/templates/" + name));
        // The tag is never closed, so the file cannot be parsed and has to get the placeholder.
        test::write_file(app.program_folder + "/templates/broken.xml", "<template");
        // The visible text loses its last four characters, so tall.xml shows as "tall", while the
        // user role keeps the full file name. Passing the list to the item's constructor appends
        // the item and gives the list ownership.
        for (const char* name : {"broken.xml", "tall.xml", "two.xml"})
            (new QListWidgetItem(QString(name).chopped(4), &list))->setData(Qt::UserRole, QString(name));
    }

    // Runs one start to its end, as the program does after showing the window.
    void run_pictures()
    {
        // The object lives for one run only, so a second run can find earlier pictures only in the
        // workspace.
        TemplatePictures pictures(list, app, "Tarvelo");
        QEventLoop waiting;
        QObject::connect(&pictures, &TemplatePictures::finished, &waiting, &QEventLoop::quit);
        // Ends the wait after 20 seconds, so a run that never finishes shows up as failed checks
        // instead of a hung test.
        QTimer::singleShot(20000, &waiting, &QEventLoop::quit);
        pictures.start();
        waiting.exec();
    }

    // Asks for more than the pictures measure; QIcon does not enlarge a pixmap, so the result has
    // the picture's real size.
    QImage icon_of(int row) const { return list.item(row)->icon().pixmap(200, 200).toImage(); }
    QString kept(const char* name) const { return app.appdata_dir + "/templatepictures/" + name + ".png"; }
};

}  // namespace

TEST_F(TemplatePicturesTest, EveryTemplateGetsAPictureAndABrokenOneAPlaceholder)
{
    run_pictures();
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(list.item(row)->icon().isNull()) << row;
    const int side = TemplatePictures::picture_height;
    EXPECT_EQ(icon_of(0).size(), QSize(side, side));
    EXPECT_EQ(icon_of(0).pixelColor(side / 2, 3), QColor(224, 224, 224));  // the placeholder
    EXPECT_NE(icon_of(1).pixelColor(side / 2, side / 2), QColor(224, 224, 224));
    for (const char* name : {"broken.xml", "tall.xml", "two.xml"})
        EXPECT_TRUE(QFile::exists(kept(name))) << name;
}

// The pictures grow with the window's screen; kept pictures of another size
// are drawn again at the new one.
TEST_F(TemplatePicturesTest, ThePicturesGrowWithTheScreen)
{
    run_pictures();
    // The scale is recorded on the list itself, where the second run picks it up.
    record_form_scale(list, FormScale{2.4, 1.8, 1.44});
    const QByteArray small = test::read_file(kept("tall.xml"));
    for (int row = 0; row < 3; ++row)
        list.item(row)->setIcon(QIcon());
    run_pictures();
    const int side = 72;
    EXPECT_EQ(list.iconSize(), QSize(side, side));
    EXPECT_EQ(icon_of(0).size(), QSize(side, side));
    EXPECT_NE(icon_of(1).pixelColor(side / 2, side / 2), QColor(224, 224, 224));
    EXPECT_NE(test::read_file(kept("tall.xml")), small);
}

TEST_F(TemplatePicturesTest, KeptPicturesShowFirstUntilTheirTemplateChanges)
{
    run_pictures();
    const QByteArray tall_before = test::read_file(kept("tall.xml"));
    const QByteArray two_before = test::read_file(kept("two.xml"));
    for (int row = 0; row < 3; ++row)
        list.item(row)->setIcon(QIcon());

    // Only the modification time changes, not the content. Ten seconds ahead keeps it distinct
    // even where file times are coarse. The file must be open for setFileTime to work.
    QFile changed(app.program_folder + "/templates/tall.xml");
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    changed.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime);
    changed.close();
    std::vector<int> shown;
    // Connected after the icons were cleared, so only icons set by the coming run are recorded, in
    // the order they appear.
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, [&](const QModelIndex& row) {
        if (!list.item(row.row())->icon().isNull())
            shown.push_back(row.row());
    });
    run_pictures();
    // The kept ones before anything is drawn; the changed one drawn again.
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(test::read_file(kept("two.xml")), two_before);
    EXPECT_NE(test::read_file(kept("tall.xml")), tall_before);  // a new key
}
