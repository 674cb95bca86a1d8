// tarvelo-render: draws one version of one template to an image file, with
// the same drawing as the program's preview.
#include "export/private_fonts.h"
#include "export/save_cover_image.h"
#include "export/save_cover_pdf.h"
#include "model/config.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/startup.h"
#include "model/template_file.h"
#include "render/pictures.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace tarvelo;

namespace {

// Qt's own warnings (fonts, runtime folders) would break the tool's promise
// to print nothing on success.
void quiet_message_handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int fail(const QString& reason)
{
    std::fprintf(stderr, "tarvelo-render: %s\n", qPrintable(reason));
    return 1;
}

// The window saves whatever name the user gives; a batch tool is better off
// refusing a name that would not get the format it names.
bool names_a_cover_format(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == "png" || suffix == "jpg" || suffix == "jpeg" || suffix == "bmp" || suffix == "pdf";
}

bool same_file(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_message_handler);
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws one version of a cover template to an image file.");
    const QCommandLineOption template_option("template", "Template file.", "FILE");
    const QCommandLineOption out_option("out", "Image to write (.png, .jpg, .bmp, .pdf).", "FILE");
    const QCommandLineOption store_option("store", "Document store to take the content from.", "FILE");
    const QCommandLineOption version_option("version", "Version to draw, from 1.", "N", "1");
    const QCommandLineOption dpi_option("dpi", "Resolution of an image, dots per inch (default 96).", "N", "96");
    const QCommandLineOption edition_option("edition", "Application title (edition).", "TITLE", config::edition);
    const QCommandLineOption folder_option("program-folder", "Folder with temppic and the picture databases.",
                                           "DIR", QCoreApplication::applicationDirPath());
    const QCommandLineOption save_store_option("save-store", "Write the store after drawing to FILE.", "FILE");
    // --version picks the content's version, so the program's own has a longer name.
    const QCommandLineOption program_version_option("program-version", "Displays the program's version.");
    parser.addOptions({template_option, out_option, store_option, version_option, dpi_option, edition_option,
                       folder_option, save_store_option, program_version_option});
    parser.addHelpOption();
    if (!parser.parse(application.arguments()))
        return fail(parser.errorText());
    if (parser.isSet("help")) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(program_version_option)) {
        std::printf("tarvelo-render (%s) %s\n", config::edition, config::version);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
    if (!parser.isSet(template_option) || !parser.isSet(out_option))
        return fail("--template and --out are required");
    const QString out_path = parser.value(out_option);
    if (!names_a_cover_format(out_path))
        return fail(QStringLiteral("unsupported output format \"%1\" (use .png, .jpg, .bmp or .pdf)")
                        .arg(QFileInfo(out_path).suffix()));
    bool version_ok = false;
    const int version = parser.value(version_option).toInt(&version_ok);
    if (!version_ok || version < 1)
        return fail("--version needs a whole number from 1");
    bool dpi_ok = false;
    const double dots_per_inch = parser.value(dpi_option).toDouble(&dpi_ok);
    if (!dpi_ok || dots_per_inch < 10 || dots_per_inch > 2400)
        return fail("--dpi needs a number from 10 to 2400");

    AppState app;
    app.program_folder = QDir(parser.value(folder_option)).absolutePath();
    // The JPEG quality is the user's, as the window's save uses it.
    start_up(app);
    // The fonts the program's window makes available, so templates drawn here
    // get the same faces; they go with the process.
    add_private_fonts(app.program_folder);
    if (const XmlLoadResult read = load_template(app.template_doc, parser.value(template_option)); !read.ok)
        return fail(QStringLiteral("cannot read the template %1: %2").arg(parser.value(template_option), read.error));
    app.paper_align = template_paper_align(app.template_doc);

    const std::string id = template_id(app.template_doc);
    app.textdata_path = parser.value(store_option);
    // A template whose id cannot name a store entry is drawn without stored
    // content, as the window draws it.
    const StoreLoadResult loaded = load_store(app, id);
    if (!loaded.ok)
        std::fprintf(stderr, "tarvelo-render: warning: %s\n", qPrintable(loaded.error));
    const qsizetype stored_versions = select_versions(app.textdata_doc, id).size();
    if (version > std::max<qsizetype>(stored_versions, 1))
        return fail(QStringLiteral("version %1 does not exist (the store holds %2)").arg(version).arg(stored_versions));

    ValueCoverHost host;
    host.template_id_value = id;
    host.version = version;
    host.title = parser.value(edition_option);
    host.folder = app.program_folder;
    host.nopic_picture = load_nopic_picture(app.program_folder);
    Surface surface;
    RenderContext context{app, surface, host};
    render_cover(context);

    const bool pdf = QFileInfo(out_path).suffix().toLower() == "pdf";
    ImageResult failed;
    if (!pdf && dots_per_inch == screen_dots_per_inch) {
        failed = save_cover_image(surface.image(), out_path, jpeg_quality_setting(app));
    } else {
        CoverSnapshot cover(app, host, surface);
        failed = pdf ? save_cover_pdf(cover, out_path)
                     : save_cover_drawn_at(cover, dots_per_inch, out_path, jpeg_quality_setting(app));
    }
    if (failed)
        return fail(QStringLiteral("cannot write %1: %2").arg(out_path, failed->description));

    if (parser.isSet(save_store_option)) {
        if (!same_file(parser.value(save_store_option), app.textdata_path))
            app.textdata_unreadable = false;
        app.textdata_path = parser.value(save_store_option);
        const StoreSaveResult saved = save_store(app);
        if (!saved.ok)
            return fail(saved.error);
    }

    for (const QString& message : host.error_messages)
        std::fprintf(stderr, "Error: %s\n", qPrintable(message));
    return host.error_messages.isEmpty() ? 0 : 2;
}
