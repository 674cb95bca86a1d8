// Interface languages: a window's texts (and the positions a left-to-right
// reading needs) come from the section of the current language file that
// bears the window's form name.
#include "widgets/accessible_names.h"
#include "widgets/control_properties.h"
#include "widgets/form_controls.h"
#include "widgets/form_services.h"
#include "widgets/language_file.h"
#include "widgets/language_keys.h"
#include "widgets/screen_fit.h"
#include "widgets/shortcuts.h"

#include <QScrollArea>
#include <QWidget>

namespace tarvelo {
namespace {

// A control that now reads from the left has its text from the left too.
void align_text_to_the_left(QWidget& control)
{
    const ControlKind kind = control_kind(control);
    if ((kind == ControlKind::label || kind == ControlKind::check_box || kind == ControlKind::option_button) &&
        control_alignment(control) == 1)
        set_control_property(control, "Alignment", "0");
}

void turn_to_left_to_right(QWidget& control)
{
    align_text_to_the_left(control);
    const ControlKind kind = control_kind(control);
    if (kind != ControlKind::image && kind != ControlKind::container)
        set_control_property(control, "RightToLeft", "False");
}

// A window in a language that reads from the left reads so as a whole: the
// controls the file does not name, frames and pictures too, and what is
// made on the window later. Each control is given its direction as its own,
// so a file that turns a frame back turns that frame alone.
void turn_window_to_left_to_right(QWidget& form)
{
    set_control_property(form, "RightToLeft", "False");
    for (QWidget* control : form_controls(form)) {
        align_text_to_the_left(*control);
        set_control_property(*control, "RightToLeft", "False");
        // A scroll area's page holds controls as the window does.
        if (auto* area = qobject_cast<QScrollArea*>(control); area && area->widget())
            area->widget()->setLayoutDirection(Qt::LeftToRight);
    }
}

void apply_entry(QWidget& form, const QString& entry)
{
    const QStringList pieces = entry.split('=');
    if (pieces.size() < 2)
        return;
    const std::optional<LanguageKeyTarget> key = resolve_language_key(form, pieces[0]);
    if (!key)
        return;
    // A toolbar named for one of its buttons reads from the left too, so
    // its buttons run in the new reading order.
    turn_to_left_to_right(*key->control);
    set_control_property(*key->target, key->property, pieces[1]);
    // The picture editor's two status controls move to the left edge.
    const QString name = key->control->objectName();
    if (name == QLatin1String("flip") || name == QLatin1String("picstat"))
        set_control_property(*key->control, "Left", "100");
}

// A language file may move and size a window, but the window stays at least
// its designed size, at most the room on its screen, and on the screen.
void keep_window_on_screen(QWidget& form, QSize design)
{
    const QSize room = room_on_screen(form);
    QSize size = form.size();
    if (!room.isEmpty())
        size = size.boundedTo(room);
    size = size.expandedTo(design);
    if (size != form.size()) {
        if (form.minimumSize() == form.maximumSize())
            form.setFixedSize(size);
        form.resize(size);
    }
    keep_on_screen(form);
}

}  // namespace

void apply_language(QWidget& form, AppState& app)
{
    const QString path = language_file_path(app.program_folder, app.interface_lang);
    if (path.isEmpty())
        app.interface_lang = QStringLiteral("hebrew");
    if (app.interface_lang != QLatin1String("hebrew")) {
        const QSize design = form.size();
        const QStringList entries = read_language_file_section(path, form.objectName());
        // A window the file does not speak for keeps its design.
        if (!entries.isEmpty())
            turn_window_to_left_to_right(form);
        for (const QString& entry : entries)
            apply_entry(form, entry);
        if (form.isWindow() && !entries.isEmpty())
            keep_window_on_screen(form, design);
    }
    show_shortcuts_in_tooltips(form);
    name_controls_for_accessibility(form);
}

}  // namespace tarvelo
