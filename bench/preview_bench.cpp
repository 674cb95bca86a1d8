// viewpic on every bundled template: the full-size drawing and the fitted
// copy into the preview, as a version change redraws it.
#include "bench_timer.h"
#include "program_folder.h"
#include "mainwindow/article.h"
#include "mainwindow/template_list.h"
#include "render/render_cover.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());

    tarvelo::AppState app;
    app.program_folder = tarvelo::bench::program_folder();
    tarvelo::Article window(app);
    window.show();
    auto* list = window.findChild<tarvelo::TemplateList*>("tavnit");
    for (int row = 0; row < list->count(); ++row) {
        list->setCurrentRow(row);
        window.tavnit_Click();
        const QByteArray name = "preview_" + list->item(row)->text().toUtf8();
        tarvelo::bench::report(name.constData(), tarvelo::bench::median_ms(60, [&] { window.viewpic(); }), "ms");
        // The drawing alone, to tell it from the fitted copy.
        tarvelo::Surface surface;
        tarvelo::RenderContext context{app, surface, window};
        tarvelo::bench::report((name + "_render_only").constData(),
                               tarvelo::bench::median_ms(60, [&] { tarvelo::render_cover(context); }), "ms");
    }
    return 0;
}
