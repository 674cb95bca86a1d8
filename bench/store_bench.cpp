// Choosing a template and saving a version in a large document store, with
// xmllint reading the same file as the reference.
#include "bench_timer.h"
#include "model/document_store.h"
#include "model/template_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace tarvelo;

namespace {

// Generates a store of 50 covers with 100 versions of 20 text lines each, 100,000 text elements in
// all, and times work on it. Loading a template with its store comes first, because the saving
// runs work on the state that loading left in the shared AppState.
constexpr int template_count = 50;
constexpr int version_count = 100;
constexpr int line_count = 20;
constexpr int runs = 21;

void write_store(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream out(&file);
    out << "<data>\r\n";
    for (int t = 0; t < template_count; ++t) {
        out << "<cover" << t << ">\r\n";
        for (int v = 0; v < version_count; ++v) {
            out << "<girsa>\r\n";
            // Text objects take numbers 1 to 20, which leaves 21 for the picture below.
            for (int line = 1; line <= line_count; ++line)
                out << "<text obj=\"" << line << "\" fontcolor=\"2830387\" font=\"David CLM\" fontsize=\"24\" "
                    << "charset=\"177\" align=\"right\" fstyle=\"bold\">כותרת ראשית " << v << " headline</text>\r\n";
            out << "<pictures obj=\"21\">pic" << v << ".jpg</pictures>\r\n</girsa>\r\n";
        }
        out << "</cover" << t << ">\r\n";
    }
    out << "</data>\r\n";
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString store_path = folder.filePath("textdata.xml");
    const QString template_path = folder.filePath("cover25.xml");
    write_store(store_path);
    QFile templ(template_path);
    templ.open(QIODevice::WriteOnly);
    templ.write("<template id=\"cover25\"><paper><align>rtl</align></paper>"
                "<dimension width=\"11906\" height=\"16838\"/><objects/></template>");
    // Closing writes out the buffered bytes before load_template opens the file by its path.
    templ.close();

    AppState app;
    app.textdata_path = store_path;
    // The store is loaded for the id read from the template, here cover25 from the middle of the
    // file, so the template has to be loaded first.
    const double choose = bench::median_ms(runs, [&] {
        load_template(app.template_doc, template_path);
        load_store(app, template_id(app.template_doc));
    });
    const double save = bench::median_ms(runs, [&] { save_store(app); });
    // The time includes starting the xmllint process, as execute waits for it to end.
    const double xmllint = bench::median_ms(runs, [&] {
        QProcess::execute("xmllint", {"--noout", store_path});
    });

    bench::report("store_file_size", static_cast<double>(QFile(store_path).size()) / (1024 * 1024), "MiB");
    bench::report("choose_template", choose, "ms");
    bench::report("save_girsa", save, "ms");
    bench::report("xmllint_noout", xmllint, "ms");
    bench::report("choose_template_vs_xmllint", choose / xmllint, "ratio");
    return 0;
}
