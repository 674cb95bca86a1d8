// tarvelo-render: draws versions of cover templates to image files, with the
// same drawing as the program's preview. Fonts, picture databases and
// decoded pictures are set up once for all the covers of a run.
#include "export/cover_formats.h"
#include "export/private_fonts.h"
#include "export/save_cover_image.h"
#include "export/save_cover_pdf.h"
#include "model/config.h"
#include "model/document_store.h"
#include "model/paths.h"
#include "model/startup.h"
#include "model/template_file.h"
#include "render/picture_database.h"
#include "render/pictures.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"
#include "tools/render/cover_writer.h"
#include "tools/render/font_configuration_ahead.h"
#include "tools/render/render_jobs.h"
#include "tools/render/thread_ahead.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <optional>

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

// Every file of the run is complete here. Tearing Qt down would only start
// work the run never needed (Qt's font shutdown starts the font configuration
// even in runs that drew no text), so the process just ends; sanitizer
// builds tear down, to look for leaks.
int leave(int status)
{
#if defined(__SANITIZE_ADDRESS__)
    return status;
#else
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
#endif
}

// Whether the run draws covers, read before Qt's parser can tell.
bool names_a_template(int argc, char** argv)
{
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::strcmp(argument, "--template") == 0 || std::strncmp(argument, "--template=", 11) == 0;
    });
}

bool same_file(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// What every cover of the run shares, set up once.
struct RenderRun {
    AppState app;
    QString store_path;
    QString edition_title;
    QString format;  // of --all-versions files
    double dots_per_inch = screen_dots_per_inch;
    bool batch = false;  // more than one --template: failures name their template
    CoverWriter writer;
    std::optional<PrivateFontsOnDemand> fonts;
    std::jthread database_ahead;  // see render_job
    int status = 0;  // the worst cover's so far, its writing aside
};

// In a batch a failure names its template.
int fail_cover(bool batch, const QString& template_path, const QString& reason)
{
    return fail(batch ? template_path + ": " + reason : reason);
}

int fail_cover(const RenderRun& run, const RenderJob& job, const QString& reason)
{
    return fail_cover(run.batch, job.template_path, reason);
}

// Draws one version of the template in `run.app`; it is written to
// `out_path` while the next one is drawn (a PDF file as its page is drawn).
void draw_cover(RenderRun& run, const RenderJob& job, int version, const QString& out_path)
{
    AppState& app = run.app;
    ValueCoverHost host;
    host.template_id_value = template_id(app.template_doc);
    host.version = version;
    host.title = run.edition_title;
    host.folder = app.program_folder;
    const bool pdf = QFileInfo(out_path).suffix().toLower() == "pdf";
    const double dots_per_inch = run.dots_per_inch;
    const std::optional<int32_t> jpeg_quality = jpeg_quality_setting(app);
    std::function<ImageResult()> write;
    int64_t pixels = 0;
    // Each cover is drawn once: an image at its resolution, a PDF onto its
    // page. One that cannot be drawn so is drawn at the screen's, so its
    // content is made all the same.
    const auto draw_on = [&](Surface& surface) {
        RenderContext context{app, surface, host};
        render_cover(context);
    };
    if (pdf) {
        Surface paper;
        set_paper_size(app.template_doc, paper);
        bool drawn = false;
        const ImageResult written = save_cover_pdf(
            QSizeF(paper.width_twips(), paper.height_twips()),
            [&](QPainter& page, double page_dots_per_inch) {
                Surface surface(twips_per_pixel_at(page_dots_per_inch));
                surface.draw_onto_page(&page);
                draw_on(surface);
                drawn = true;
            },
            out_path);
        if (!drawn) {
            Surface surface;
            draw_on(surface);
        }
        write = [written] { return written; };
    } else {
        const std::optional<QSize> fine_size = cover_image_size(app.template_doc, dots_per_inch);
        const ImageResult refused = image_drawing_refusal(fine_size, dots_per_inch);
        Surface surface(refused ? Surface::screen_twips_per_pixel : twips_per_pixel_at(dots_per_inch));
        draw_on(surface);
        // Taken from the surface, so the write holds the only reference and
        // encodes it without a copy.
        QImage canvas = std::move(surface.image());
        pixels = int64_t(canvas.width()) * canvas.height();
        if (refused)
            write = [refused] { return refused; };
        else if (canvas.isNull())
            write = [dots_per_inch, size = *fine_size] { return not_enough_memory(dots_per_inch, size); };
        else
            write = [canvas = std::move(canvas), out_path, jpeg_quality, dots_per_inch]() mutable {
                return save_cover_image(std::move(canvas), out_path, jpeg_quality, dots_per_inch);
            };
    }
    const QStringList notes = host.notes;
    const bool batch = run.batch;
    const QString template_path = job.template_path;
    const QStringList record_errors = host.error_messages;
    run.writer.add(pixels, std::move(write), [=](const ImageResult& failed) {
        if (failed)
            return fail_cover(batch, template_path,
                              QStringLiteral("cannot write %1: %2").arg(out_path, failed->description));
        for (const QString& note : notes)
            std::fprintf(stderr, "tarvelo-render: warning: %s\n", qPrintable(batch ? out_path + ": " + note : note));
        for (const QString& message : record_errors)
            std::fprintf(stderr, "Error: %s\n", qPrintable(batch ? out_path + ": " + message : message));
        return record_errors.isEmpty() ? 0 : 2;
    });
}

// The file of version n among all versions: named by the template's id, or
// by its file when the id is no name a file can safely take.
QString all_versions_path(const RenderRun& run, const RenderJob& job, int version)
{
    const std::string id = template_id(run.app.template_doc);
    const QString name =
        is_valid_xml_name(id) ? QString::fromStdString(id) : QFileInfo(job.template_path).completeBaseName();
    return QDir(job.all_versions_folder).filePath(QStringLiteral("%1-%2.%3").arg(name).arg(version).arg(run.format));
}

// The covers of one --template; each failure that stops it counts.
int render_job(RenderRun& run, const RenderJob& job)
{
    const bool all_versions = !job.all_versions_folder.isEmpty();
    if (!all_versions && !names_a_cover_format(job.out_path))
        return fail_cover(run, job,
                          QStringLiteral("unsupported output format \"%1\" (use .png, .jpg, .bmp or .pdf)")
                              .arg(QFileInfo(job.out_path).suffix()));
    bool version_ok = false;
    const int version = job.version.toInt(&version_ok);
    if (!all_versions && (!version_ok || version < 1))
        return fail_cover(run, job, "--version needs a whole number from 1");

    AppState& app = run.app;
    if (const XmlLoadResult read = load_template(app.template_doc, job.template_path); !read.ok)
        return fail_cover(run, job, QStringLiteral("cannot read the template %1: %2").arg(job.template_path, read.error));
    app.paper_align = template_paper_align(app.template_doc);
    const std::string id = template_id(app.template_doc);
    app.textdata_path = run.store_path;
    // A template whose id cannot name a store entry is drawn without stored
    // content, as the window draws it.
    if (const StoreLoadResult loaded = load_store(app, id); !loaded.ok)
        std::fprintf(stderr, "tarvelo-render: warning: %s\n", qPrintable(loaded.error));
    const pugi::xpath_node_set versions = select_versions(app.textdata_doc, id);
    // The faces the program's window makes available, so templates drawn here
    // get the same faces; only those the cover names are read.
    QStringList faces = font_faces_named(app.template_doc);
    for (const pugi::xpath_node& stored : versions)
        faces += font_faces_named(stored.node());
    run.fonts->add_families(faces);
    // SQLite's library, which the first masthead's read waits for, loads
    // while the first objects are drawn; not sooner, where it would slow the
    // making of Qt's font database, which the fonts just added waited for.
    if (!run.database_ahead.joinable())
        run.database_ahead =
            thread_ahead([database = picture_database_path(app.program_folder, run.edition_title)] {
                prepare_picture_database(database);
            });
    const int stored_versions = static_cast<int>(versions.size());
    const int last_version = std::max(stored_versions, 1);

    if (!all_versions) {
        if (version > last_version)
            return fail_cover(run, job,
                              QStringLiteral("version %1 does not exist (the store holds %2)")
                                  .arg(version)
                                  .arg(stored_versions));
        draw_cover(run, job, version, job.out_path);
        return 0;
    }
    if (!QDir().mkpath(job.all_versions_folder))
        return fail_cover(run, job, QStringLiteral("cannot make the folder %1").arg(job.all_versions_folder));
    for (int n = 1; n <= last_version; ++n)
        draw_cover(run, job, n, all_versions_path(run, job, n));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // A cover's canvas and pictures are freed only for the next cover to
    // take their memory again, or for the process to end: kept in the heap,
    // they cost no unmapping now and no fresh pages then.
    (void)mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    (void)mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_message_handler);
    // While Qt starts and the first objects are drawn, the font
    // configuration is read for the first text of a run that draws covers.
    std::optional<FontConfigurationAhead> font_configuration;
    if (names_a_template(argc, argv))
        font_configuration.emplace();
    QGuiApplication application(argc, argv);
    // Qt's font database is then filled ahead too, before the application ends.
    const auto font_database_made = qScopeGuard([&] { font_configuration.reset(); });
    if (font_configuration)
        font_configuration->application_started();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Draws versions of cover templates to image files. Each --template starts a cover; the --out, --version "
        "and --all-versions after it belong to it.");
    const QCommandLineOption template_option("template", "Template file (repeat for more covers).", "FILE");
    const QCommandLineOption out_option("out", "Image to write (.png, .jpg, .bmp, .pdf).", "FILE");
    const QCommandLineOption all_versions_option(
        "all-versions", "Write every version of the content as DIR/<template id>-<n>.<format>.", "DIR");
    const QCommandLineOption format_option("format", "Format of --all-versions files: png, jpg, bmp or pdf.", "EXT",
                                           "png");
    const QCommandLineOption store_option(
        "store", "Document store to take the content from (by default the user's, as the program uses it).", "FILE");
    const QCommandLineOption version_option("version", "Version to draw, from 1.", "N", "1");
    const QCommandLineOption dpi_option("dpi", "Resolution of an image, dots per inch (default 96).", "N", "96");
    const QCommandLineOption edition_option("edition", "Application title (edition).", "TITLE", config::edition);
    const QCommandLineOption folder_option("program-folder", "Folder with temppic and the picture databases.",
                                           "DIR", QCoreApplication::applicationDirPath());
    const QCommandLineOption save_store_option("save-store", "Write the store after drawing to FILE (one cover).",
                                               "FILE");
    // --version picks the content's version, so the program's own has a longer name.
    const QCommandLineOption program_version_option("program-version", "Displays the program's version.");
    parser.addOptions({template_option, out_option, all_versions_option, format_option, store_option, version_option,
                       dpi_option, edition_option, folder_option, save_store_option, program_version_option});
    parser.addHelpOption();
    if (!parser.parse(application.arguments()))
        return fail(parser.errorText());
    if (parser.isSet("help")) {
        // Qt's usage line says only "[options]"; a cover needs a template and
        // somewhere to go.
        QString help = parser.helpText();
        help.replace(0, help.indexOf('\n'),
                     "Usage: tarvelo-render --template FILE (--out FILE | --all-versions DIR) [options]");
        QTextStream(stdout) << help;
        return 0;
    }
    if (parser.isSet(program_version_option)) {
        std::printf("tarvelo-render (%s) %s\n", config::edition, config::version);
        return leave(0);
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));
    const RenderJobs jobs = render_jobs(application.arguments());
    if (!jobs.error.isEmpty())
        return fail(jobs.error);
    bool dpi_ok = false;
    const double dots_per_inch = parser.value(dpi_option).toDouble(&dpi_ok);
    if (!dpi_ok || !(dots_per_inch >= 10 && dots_per_inch <= 2400))  // NaN too
        return fail("--dpi needs a number from 10 to 2400");
    const QString format = parser.value(format_option).toLower();
    if (!names_a_cover_format("cover." + format))
        return fail(QStringLiteral("unsupported --format \"%1\" (use png, jpg, bmp or pdf)").arg(format));
    const bool saving_store = parser.isSet(save_store_option);
    if (saving_store && jobs.jobs.size() > 1)
        return fail("--save-store takes a single --template");

    RenderRun run;
    run.store_path = parser.value(store_option);
    run.edition_title = parser.value(edition_option);
    run.format = format;
    run.dots_per_inch = dots_per_inch;
    run.batch = jobs.jobs.size() > 1;
    AppState& app = run.app;
    app.program_folder = QDir(parser.value(folder_option)).absolutePath();
    // The JPEG quality is the user's, as the window's save uses it.
    start_up(app);
    // Without a store of its own the run draws the user's content, as the
    // program's window would, from the store the start chose (and seeded).
    if (run.store_path.isEmpty())
        run.store_path = app.textdata_path;
    run.fonts.emplace(app.program_folder, font_index_path(app.appdata_dir));

    for (const RenderJob& job : jobs.jobs)
        run.status = worse_status(run.status, render_job(run, job));
    const int status = worse_status(run.status, run.writer.finish());

    if (saving_store && status != 1) {
        if (!same_file(parser.value(save_store_option), app.textdata_path))
            app.textdata_unreadable = false;
        app.textdata_path = parser.value(save_store_option);
        const StoreSaveResult saved = save_store(app);
        if (!saved.ok)
            return fail(saved.error);
    }
    return leave(status);
}
