/*
 * Supplies what the picture editor tests share: temporary folders, a small document and template
 * with one picture object, scripted dialogs, painted photos and ways to move the controls. SetUp
 * prepares an object of 300 x 200 pixels; a test that wants another size calls use_object before
 * open_editor, which builds the editor on this state.
 */
#include "picedit_fixture.h"

#include "pictureeditor/scroll_limits.h"
#include "widgets/picture_boxes.h"
#include "widgets/tag.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>
#include <string>

namespace tarvelo::test {

// The bands of 10 rows mark the first and last rows of 200 to 999, the part that a centred window
// of 1200 x 800 shows.
QImage banded_square()
{
    QImage picture(1200, 1200, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 1200, 200, Qt::red);
    painter.fillRect(0, 200, 1200, 10, Qt::yellow);
    painter.fillRect(0, 210, 1200, 780, Qt::green);
    painter.fillRect(0, 990, 1200, 10, Qt::magenta);
    painter.fillRect(0, 1000, 1200, 200, Qt::blue);
    return picture;
}

QImage quadrants(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // The second half is the remainder, so an odd size leaves no unpainted line: 301 splits into
    // 150 and 151.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return picture;
}

void turn_wheel(QWidget* target, int notches)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    // Qt counts 120 for one notch; a positive number turns the wheel away from the user.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
}

bool near_colour(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

void PicEditTest::SetUp()
{
    ASSERT_TRUE(root.isValid());
    app.program_folder = root.filePath("program");
    app.appdata_dir = root.filePath("appdata");
    host.folder = root.filePath("program/temppic");
    QDir().mkpath(host.folder);
    // The obj here, the num in the template and the editor's Tag are all 1 and have to agree.
    // Tests expect nopic2 when nothing was committed.
    ASSERT_TRUE(store.load_string("<textdata><t><girsa><pictures obj=\"1\">nopic2</pictures></girsa></t></textdata>"));
    host.version = store.child("textdata").child("t").child("girsa");
    use_object(4500, 3000);  // 300 x 200 pixels
    scoped = std::make_unique<ScopedDialogs>(answers);
}

void PicEditTest::TearDown()
{
    // The editor goes first, while the scripted dialogs are still in place.
    editor.reset();
    scoped.reset();
}

void PicEditTest::use_object(int width_twips, int height_twips)
{
    const std::string text = "<template id=\"t\"><objects><object num=\"1\" objtype=\"picture\"><objdim left=\"0\" "
                             "top=\"0\" width=\"" + std::to_string(width_twips) + "\" height=\"" +
                             std::to_string(height_twips) + "\" angel=\"0\"/></object></objects></template>";
    ASSERT_TRUE(app.template_doc.load_string(text.c_str()));
}

QString PicEditTest::write_picture(const QString& name, const QImage& picture)
{
    const QString path = root.filePath(name);
    // QImage takes the format from the name's ending. ASSERT cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(picture.save(path)) << name.toStdString();
    return path;
}

PicEdit& PicEditTest::open_editor(const QString& path)
{
    // This destroys the editor of an earlier call, so references to it end here.
    editor = std::make_unique<PicEdit>(app, host, nullptr);
    // The constructor has already run, so both tags are set before show() for the window to find
    // them.
    set_tag(editor.get(), "1");
    set_tag(editor->orginal(), path);
    editor->show();
    QCoreApplication::processEvents();  // the window's activation
    return *editor;
}

QScrollBar* PicEditTest::bar(const char* name) const
{
    return editor->findChild<QScrollBar*>(name);
}

void PicEditTest::move_bar(const char* name, int value)
{
    // As dragging the thumb there does: Qt reports the action, then the value.
    bar(name)->setSliderPosition(qt_value(*bar(name), value));
}

QRgb PicEditTest::framed_at(int x, int y) const
{
    return editor->framed_picture().pixel(x, y);
}

QStringList PicEditTest::temppic_files() const
{
    // Sorted by name, so that tests can compare with a fixed list.
    return QDir(host.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString PicEditTest::stored_picture() const
{
    return QString::fromUtf8(host.version.child("pictures").child_value());
}

}  // namespace tarvelo::test
