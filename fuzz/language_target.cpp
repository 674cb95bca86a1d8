// A language file applied to a window that holds a control of every kind the
// files address: labels, buttons, check and option boxes, a control array,
// a list, a combo box, a scroll bar, a text box, a frame with a control in
// it, and a toolbar with keyed buttons.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "widgets/controls.h"
#include "widgets/form_controls.h"
#include "widgets/form_services.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

namespace tarvelo::fuzz {
namespace {

std::unique_ptr<QWidget> fuzz_form()
{
    auto form = std::make_unique<QWidget>();
    form->setObjectName("fuzzform");
    form->setLayoutDirection(Qt::RightToLeft);
    QWidget* window = form.get();
    make_control<QLabel>(window, "caption", twips_rect(120, 120, 2000, 300))->setText("caption");
    make_button(window, "update", "update", twips_rect(120, 600, 1200, 400));
    make_control<QCheckBox>(window, "check", twips_rect(120, 1100, 2000, 300));
    for (int index = 0; index < 3; ++index)
        set_control_index(make_control<QRadioButton>(window, "choice", twips_rect(120, 1500 + 400 * index, 2000, 300)),
                          index);
    make_control<QListWidget>(window, "list", twips_rect(2400, 120, 2000, 2000))->addItem("item");
    make_control<QComboBox>(window, "combo", twips_rect(2400, 2300, 2000, 300))->addItem("item");
    make_control<QScrollBar>(window, "bar", twips_rect(2400, 2700, 2000, 255));
    make_control<QLineEdit>(window, "box", twips_rect(2400, 3100, 2000, 300));
    auto* frame = make_control<QFrame>(window, "frame", twips_rect(4600, 120, 2000, 2000));
    make_control<QLabel>(frame, "inner", twips_rect(60, 60, 1800, 300));
    auto* toolbar = make_control<QToolBar>(window, "bar1", twips_rect(4600, 2300, 3000, 400));
    for (const char* key : {"font", "color", "left"})
        toolbar->addAction(key)->setObjectName(key);
    return form;
}

}  // namespace

int language_target(const uint8_t* data, size_t size)
{
    static const std::unique_ptr<QWidget> form = fuzz_form();
    const QString program = QDir(scratch_folder()).filePath("program");
    QDir().mkpath(program + "/language");
    input_file("program/language/Fuzz.lng", data, size);
    AppState app;
    app.program_folder = program;
    app.interface_lang = "Fuzz";
    apply_language(*form, app);
    return 0;
}

}  // namespace tarvelo::fuzz
