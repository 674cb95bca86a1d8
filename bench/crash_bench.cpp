// The long kill test: a process saving the store, the settings and a cover
// image is killed 1,000 times at random moments; every file must stay whole.
#include "bench_timer.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/settings.h"
#include "export/save_cover_image.h"
#include "support/kill_test.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <string>

namespace {

std::string store_text(int variant)
{
    std::string versions;
    for (int i = 0; i < 4000; ++i)
        versions += "<girsa><text obj='1'>version " + std::to_string(i) + " of content " + std::to_string(variant) +
                    "</text><pictures obj='2'>nopic2</pictures></girsa>";
    return "<data><t>" + versions + "</t></data>";
}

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
    const std::vector<tarvelo::test::KilledWriter> writers{
        {app.textdata_path,
         [&](int variant) {
             tarvelo::load_xml_string(app.textdata_doc, store_text(variant), true);
             (void)tarvelo::save_store(app);
         }},
        {tarvelo::settings_path(app.appdata_dir),
         [&](int variant) {
             tarvelo::load_xml_string(app.config_doc,
                                      "<interface><jpgcompress>" + std::to_string(70 + variant) +
                                          "</jpgcompress></interface>",
                                      true);
             (void)tarvelo::store_settings(app);
         }},
        {folder.filePath("cover.png"),
         [&](int variant) { (void)tarvelo::save_cover_image(covers[variant], folder.filePath("cover.png"), {}); }},
        {folder.filePath("cover.jpg"),
         [&](int variant) { (void)tarvelo::save_cover_image(covers[variant], folder.filePath("cover.jpg"), 80); }},
    };
    const tarvelo::test::KillTestResult result = tarvelo::test::run_kill_test(writers, 1000, 2026);
    tarvelo::bench::report("crash_kills", result.kills, "kills");
    tarvelo::bench::report("crash_files_replaced_between_kills", result.replaced, "files");
    tarvelo::bench::report("crash_leftover_temporary_files", result.leftover_files, "files");
    tarvelo::bench::report("crash_damaged_files", result.damaged.size(), "files");
    for (const QString& damage : result.damaged)
        std::printf("damaged: %s\n", qPrintable(damage));
    return result.damaged.isEmpty() ? 0 : 1;
}
