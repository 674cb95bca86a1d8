// The long kill test: a process saving the store, the settings, a framed
// picture and cover images and adding pictures to a picture database is
// killed 1,000 times at random moments; every file must stay whole.
#include "bench_timer.h"
#include "export/save_cover_image.h"
#include "support/kill_test.h"
#include "support/picture_db_kill_writer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QImage cover_image(int variant)
{
    QImage image(794, 1123, QImage::Format_RGB32);
    image.fill(variant ? Qt::darkBlue : Qt::darkRed);
    QPainter painter(&image);
    for (int i = 0; i < 200; ++i)
        painter.drawLine(i * 4, 0, 794 - i * 4, 1123);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    tarvelo::AppState app;
    app.appdata_dir = folder.path();
    app.textdata_path = folder.filePath("textdata.xml");
    const QImage covers[] = {cover_image(0), cover_image(1)};
    std::vector<tarvelo::test::KilledWriter> writers = tarvelo::test::store_and_settings_writers(app, 4000);
    writers.push_back({folder.filePath("cover.png"), [&](int variant) {
                           (void)tarvelo::save_cover_image(covers[variant], folder.filePath("cover.png"), {});
                       }});
    writers.push_back({folder.filePath("cover.jpg"), [&](int variant) {
                           (void)tarvelo::save_cover_image(covers[variant], folder.filePath("cover.jpg"), 80);
                       }});
    // As the picture editor writes a framed picture into temppic.
    writers.push_back({folder.filePath("framed.jpg"), [&](int variant) {
                           tarvelo::ImageComponent framed;
                           (void)framed.LoadFromPicture(covers[variant].copy(0, 0, 600, 400));
                           (void)framed.SetJpegQuality(80);
                           (void)framed.SetFormat(static_cast<int16_t>(tarvelo::ImageFormat::jpeg));
                           (void)framed.SaveFile(folder.filePath("framed.jpg"));
                       }});
    // As tarvelo-picdb adds a picture; the program must read the database after every kill.
    writers.push_back(tarvelo::test::picture_db_writer(folder.filePath("trvdb.sqlite")));
    const tarvelo::test::KillTestResult result = tarvelo::test::run_kill_test(writers, 1000, 2026);
    tarvelo::bench::report("crash_kills", result.kills, "kills");
    tarvelo::bench::report("crash_files_replaced_between_kills", result.replaced, "files");
    tarvelo::bench::report("crash_leftover_temporary_files", result.leftover_files, "files");
    tarvelo::bench::report("crash_damaged_files", result.damaged.size(), "files");
    for (const QString& damage : result.damaged)
        std::printf("damaged: %s\n", qPrintable(damage));
    return result.damaged.isEmpty() ? 0 : 1;
}
