#include "article_fixture.h"

#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "mainwindow/template_list.h"
#include "model/document_store.h"
#include "model/xml_file.h"
#include "render/render_context.h"
#include "pictureeditor/picedit.h"
#include "support/test_files.h"
#include "texteditor/txtedit.h"
#include "widgets/tag.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace tarvelo::test {
namespace {

std::optional<RecordError> paint_white(RenderContext& context)
{
    // The box is in twips and the image in pixels: at 15 twips to the pixel, a width of 3000
    // becomes 200.
    const double k = context.surface.twips_per_pixel();
    const QRectF box = context.state.box.rect();
    QPainter painter(&context.surface.image());
    painter.fillRect(QRectF(box.topLeft() / k, box.size() / k), Qt::white);
    return std::nullopt;
}

std::optional<RecordError> text_areas(RenderContext& context)
{
    // The area is created only while the host's flag is empty, so a redraw does not add another;
    // the record lines below are ensured on every draw.
    if (context.host.hit_area_flag_empty())
        context.host.create_text_hit_area(context.state.object_num, context.state.box.rect());
    // The version gets as many text lines as the template's object has shura children.
    ensure_text_lines(context.app.current_version, context.state.object_num,
                      static_cast<int>(context.state.current_object.select_nodes("shura").size()));
    return std::nullopt;
}

std::optional<RecordError> picture_areas(RenderContext& context)
{
    if (context.host.hit_area_flag_empty())
        context.host.create_picture_hit_area(context.state.object_num, context.state.box.rect());
    ensure_picture(context.app.current_version, context.state.object_num);
    return std::nullopt;
}

std::optional<RecordError> masthead(RenderContext& context)
{
    CoverHost& host = context.host;
    const int16_t num = context.state.object_num;
    host.set_kotxt_tag(QString::number(num));
    host.set_kotxt_visible(true);
    // Ensured before it is read, so the colour below comes from a node that exists; 255 is the
    // value handed over for it.
    const pugi::xml_node colour = ensure_cotarcolor(context.app.current_version, num, 255);
    host.set_coll_visible(true);
    // Once the host carries an edited mark, drawing leaves its colour alone.
    if (host.edited_mark_empty())
        host.set_coll_colour(colour.text().as_int());
    // Needs the tick as well as the empty flag, unlike the plain text routine.
    if (host.kotxt_ticked() && host.hit_area_flag_empty())
        host.create_text_hit_area(num, context.state.box.rect());
    return std::nullopt;
}

// Always fails, for templates that test how the window deals with a drawing error.
std::optional<RecordError> missing_record(RenderContext&)
{
    return RecordError{"No record data"};
}

}  // namespace

BlankWebPanes::BlankWebPanes(QWidget* window) : web_(new QWidget(window))
{
    auto* view = new QWidget(web_);
    view->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the pane lands on the view inside it. Both widgets have parents, so Qt
    // deletes them with the window.
    web_->setFocusProxy(view);
}

void ArticleTest::click_hit_area(const HitArea& area, Qt::MouseButton button)
{
    QTest::mouseClick(&window->hit_areas(), button, {}, area.geometry.center());
}

QString ArticleTest::click_and_edit(const HitArea& area, const std::function<void(TxtEdit&)>& edit)
{
    QString object_tag;
    // The click returns only after the editor has closed, so this is queued first and runs in the
    // editor's own event loop.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TxtEdit*>(QApplication::activeModalWidget());
        if (!editor)
            return;
        object_tag = tag(editor->updatetxt());
        edit(*editor);
        // The edit may already have closed the editor; if not, it is cancelled here, or the click
        // would never return.
        if (editor->isVisible())
            editor->cansul_Click();
    });
    click_hit_area(area);
    return object_tag;
}

QString with_picture_editor(const std::function<void()>& open, const std::function<void(PicEdit&)>& edit)
{
    QString path;
    QTimer framed;
    // Fires again and again until the picture editor is open and has a picture framed, as that may
    // take several turns of the event loop.
    QObject::connect(&framed, &QTimer::timeout, [&] {
        auto* editor = qobject_cast<PicEdit*>(QApplication::activeModalWidget());
        if (!editor || editor->framed_picture().isNull())
            return;
        // Stopped before the edit, which may run the event loop itself and would otherwise be
        // entered a second time.
        framed.stop();
        path = tag(editor->orginal());
        edit(*editor);
        if (editor->isVisible())
            editor->cansul_Click();
    });
    framed.start(0);
    open();
    return path;
}

const ObjectRoutines& hit_area_routines()
{
    // Static, so the reference handed out stays valid for every window built on it.
    static const ObjectRoutines routines{
        {{"malben", paint_white}, {"text", text_areas}, {"picture", picture_areas}, {"koteret", masthead},
         {"missingrecord", missing_record}},
        nullptr,
    };
    return routines;
}

void ArticleTest::SetUp()
{
    ASSERT_TRUE(root.isValid());
    program = root.filePath("program");
    appdata = root.filePath("appdata");
    QDir().mkpath(program + "/templates");
    QDir().mkpath(appdata);
    for (const char* name : {"tall.xml", "two.xml"})
        QFile::copy(test_data(QStringLiteral("mainwindow/") + name), program + "/templates/" + name);
    // Set before any window is opened, so that the window finds the test's own data folder.
    qputenv("appdata", appdata.toLocal8Bit());
    scoped = std::make_unique<ScopedDialogs>(answers);
}

void ArticleTest::TearDown()
{
    // The exit sequence asks the application to quit, which would end every
    // later modal window at once: a short run of the application takes it back.
    if (window && window->quitting()) {
        // Queued before the loop starts, so exec has something to end it and returns at once.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    // The window goes while the prepared dialog answers are still in place, in case closing it
    // asks something.
    window.reset();
    scoped.reset();
    qunsetenv("appdata");
    QDir::setCurrent(QDir::tempPath());
}

void ArticleTest::install_store()
{
    QDir().mkpath(appdata + "/Verodi/Tarvelo");
    // QFile::copy leaves an existing file as it is, so a store already there is kept.
    QFile::copy(test_data("mainwindow/store.xml"), appdata + "/Verodi/Tarvelo/textdata.xml");
}

void ArticleTest::restart_with_store()
{
    // The old window goes before the file is removed, so nothing it may write on its way out
    // survives into the new start.
    window.reset();
    QFile::remove(appdata + "/Verodi/Tarvelo/textdata.xml");
    install_store();
    // Leaves only the dialogs of the new window in the list.
    answers.calls.clear();
    open_window();
}

Article& ArticleTest::open_window()
{
    app.program_folder = program;
    // Assigning builds the new window before the old one is destroyed; callers that need the old
    // one gone first must reset it.
    window = std::make_unique<Article>(app, hit_area_routines(), web_panes_maker);
    window->show();
    return *window;
}

void ArticleTest::choose_template(const QString& name)
{
    auto* list = control<TemplateList>("tavnit");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    list->setCurrentItem(items.first());
    // Selecting the item is followed by the click handler, called directly in place of a real
    // click.
    window->tavnit_Click();
}

void ArticleTest::choose_version(int version)
{
    // Goes through the scroll bar as a user would. Qt clamps the value to the bar's range and
    // signals nothing if it is unchanged.
    control<QScrollBar>("Scroll")->setValue(version);
}

namespace {

QStringList texts_of(const pugi::xml_document& store, const std::string& id, int version, int num)
{
    QStringList texts;
    for (const pugi::xpath_node& line : select_text_lines(select_version(store, id, version), num))
        texts << QString::fromUtf8(line.node().child_value());
    return texts;
}

}  // namespace

QStringList ArticleTest::version_texts(const std::string& template_id, int version, int num) const
{
    return texts_of(app.textdata_doc, template_id, version, num);
}

QStringList ArticleTest::saved_texts(const std::string& template_id, int version, int num) const
{
    pugi::xml_document saved;
    // A marker in place of an empty list, so an unreadable file is not mistaken for a version
    // without texts.
    if (!load_xml_file(saved, app.textdata_path, true).ok)
        return {"(unreadable)"};
    return texts_of(saved, template_id, version, num);
}

int ArticleTest::version_count(const std::string& template_id) const
{
    return static_cast<int>(select_versions(app.textdata_doc, template_id).size());
}

void ArticleTest::edit_current_text(const char* text)
{
    // Changes the first line of the template's first text object straight in the current version,
    // so a template must have been chosen.
    select_text_lines(app.current_version, static_cast<int>(app.template_doc.select_node(
                                                                "//object[@objtype='text']/@num").attribute().as_int()))
        .first()
        .node()
        .text()
        .set(text);
    // The change bypassed the editor, so the window has to be told of it.
    window->mark_edited();
}

QString ArticleTest::write_photo(const QString& name)
{
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(qRgb(240, 130, 20));
    const QString path = root.filePath(name);
    EXPECT_TRUE(photo.save(path));
    return path;
}

void ArticleTest::make_store_unwritable()
{
    // The folder does not exist, so saving fails, while the store already in memory stays usable.
    app.textdata_path = root.filePath("missing/textdata.xml");
}

void ArticleTest::show_tall()
{
    install_store();
    open_window();
    choose_template("tall");
}

void ArticleTest::open_tall_with_an_edit_that_cannot_be_saved()
{
    show_tall();
    // The edit comes before the path is spoiled, so that only the later save meets the bad path.
    edit_current_text("edited");
    make_store_unwritable();
}

void ArticleTest::move_pointer(QWidget* widget, const QPoint& at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Delivered before the call returns and without moving the real pointer, so a test can check
    // the effect straight away.
    QCoreApplication::sendEvent(widget, &move);
}

}  // namespace tarvelo::test
