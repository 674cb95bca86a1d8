#include "mainwindow/article.h"

#include "mainwindow/hit_area.h"
#include "mainwindow/hit_area_layer.h"
#include "mainwindow/preview_box.h"
#include "mainwindow/template_list.h"
#include "mainwindow/window_accessibility.h"
#include "model/paths.h"
#include "model/program_version.h"
#include "model/startup.h"
#include "output/picform.h"
#include "platform/dialogs.h"
#include "platform/timers.h"
#include "render/surface.h"
#include "settings/optionfrm.h"
#include "widgets/controls.h"
#include "widgets/dialog_focus.h"
#include "widgets/form_controls.h"
#include "widgets/form_services.h"
#include "widgets/interface_language.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSessionManager>

namespace tarvelo {
Article::Article(AppState& app, const ObjectRoutines& routines, const WebPanesMaker& make_web_panes,
                 QWidget* parent)
    : QWidget(parent),
      app_(app),
      routines_(routines),
      edition_title_(QCoreApplication::applicationName())
{
    report_main_window_as_frame();
    build_controls();
    build_history();
    build_shortcuts();
    if (make_web_panes) {
        web_panes_ = make_web_panes(this);
        QWidget* web = web_panes_->web();
        web->setObjectName("Web");
        set_tag(web, {});
        web->setGeometry(prev_->geometry());
    }
    Timer_ = timers().make(1000, [this] { Timer_Timer(); });
    connect_controls();
    Form_Load();
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Article::session_ending);
    return_focus_after_dialogs();
}

Article::~Article() = default;

// The design: 800 x 600, read from the right as the Hebrew texts are.
void Article::build_controls()
{
    set_up_form(*this, "article", edition_title_, 12000, 9000);

    prev_ = new PreviewBox(this);
    prev_->setObjectName("prev");
    prev_->setGeometry(twips_rect(150, 150, 8850, 8700));
    prev_->setToolTip(QStringLiteral("השער"));

    build_nav_buttons();
    title_ = make_control<QFrame>(this, "title", twips_rect(9150, 690, 2700, 3960));
    title_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    lbltavnit_ = make_control<QLabel>(title_, "lbltavnit", twips_rect(75, 75, 2550, 330));
    lbltavnit_->setText(QStringLiteral("בחר תבנית"));
    // The message for a template that cannot be read; the file and the reason follow it.
    set_tag(lbltavnit_, QStringLiteral("לא ניתן לקרוא את התבנית:"));
    tavnit_ = new TemplateList(title_);
    tavnit_->setObjectName("tavnit");
    set_tag(tavnit_, {});
    tavnit_->setGeometry(twips_rect(75, 450, 2550, 3435));
    tavnit_->setToolTip(QStringLiteral("התבניות"));

    Frversion_ = make_control<QFrame>(this, "Frversion", twips_rect(9150, 4800, 2700, 1725));
    // Said when the versions of the chosen template cannot be read; the reason follows it.
    set_tag(Frversion_, QStringLiteral("לא ניתן היה לקרוא את הגירסאות של התבנית."));
    Frversion_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    count1_ = make_control<QLabel>(Frversion_, "count1", twips_rect(600, 75, 1500, 330));
    count1_->setAlignment(Qt::AlignCenter);
    // Undo at the start of the reading, redo at its end.
    undo_ = make_button(Frversion_, "undo", QStringLiteral("↶"), twips_rect(2175, 30, 450, 390));
    undo_->setToolTip(QStringLiteral("בטל את השינוי האחרון"));
    redo_ = make_button(Frversion_, "redo", QStringLiteral("↷"), twips_rect(75, 30, 450, 390));
    redo_->setToolTip(QStringLiteral("בצע שוב את השינוי"));
    set_tag(count1_, QStringLiteral("גירסה - "));
    Scroll_ = make_control<QScrollBar>(Frversion_, "Scroll", twips_rect(75, 450, 2550, 300));
    Scroll_->setOrientation(Qt::Horizontal);
    Scroll_->setToolTip(QStringLiteral("הגירסאות של התבנית"));
    Scroll_->setRange(1, 1);
    Scroll_->setPageStep(1);
    // The version changes when the thumb is let go; dragging only updates the label.
    Scroll_->setTracking(false);
    updttxt_ = make_button(Frversion_, "updttxt", QStringLiteral("שמור"), twips_rect(1800, 900, 825, 675));
    updttxt_->setToolTip(QStringLiteral("שמור את הגירסה"));
    set_tag(updttxt_, QStringLiteral("הגירסאות לא נשמרו."));
    savetxt_ = make_button(Frversion_, "savetxt", QStringLiteral("שמור כ"), twips_rect(930, 900, 825, 675));
    savetxt_->setToolTip(QStringLiteral("שמור כגירסה חדשה"));
    set_tag(savetxt_, QStringLiteral("?  האם לשמור את השינויים"));
    deltext_ = make_button(Frversion_, "deltext", QStringLiteral("מחק"), twips_rect(75, 900, 825, 675));
    set_tag(deltext_, QStringLiteral(" האם למחוק את הגירסה הנכחית ?"));
    Frversion_->hide();

    Frview_ = make_control<QFrame>(this, "Frview", twips_rect(9150, 6675, 2700, 1575));
    // Said when a chosen picture file has gone; %1 is the file. The preview's
    // own Tag holds the raised hit area.
    set_tag(Frview_, QStringLiteral("קובץ התמונה %1 לא נמצא."));
    Frview_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    chedit_ = make_control<QCheckBox>(Frview_, "chedit", twips_rect(75, 75, 2550, 330));
    chedit_->setText(QStringLiteral("הבלט אזורי עריכה"));
    kotxt_ = make_control<QCheckBox>(Frview_, "kotxt", twips_rect(675, 450, 1950, 330));
    kotxt_->setText(QStringLiteral("טקסט לוגו"));
    kotxt_->setToolTip(QStringLiteral("טקסט לוגו"));
    kotxt_->hide();
    Coll_ = make_button(Frview_, "Coll", QStringLiteral("<<"), twips_rect(75, 450, 525, 330));
    Coll_->setToolTip(QStringLiteral("בחר את צבע הכותרת"));
    Coll_->hide();
    set_coll_colour(0);
    showme_ = make_button(Frview_, "showme", QStringLiteral("הצג תמונה"), twips_rect(75, 900, 2550, 570));
    showme_->setToolTip(QStringLiteral("צפה, הדפס, שמור קובץ"));
    Frview_->hide();

    proper_ = make_button(this, "proper", QStringLiteral("הגדרות"), twips_rect(10530, 8370, 1320, 480));
    cmdExit1_ = make_button(this, "cmdExit1", QStringLiteral("יציאה"), twips_rect(9150, 8370, 1320, 480));
    cmdExit1_->setToolTip(QStringLiteral("יציאה מהתוכנית"));
    // The question before unsaved edits would be lost, then its three
    // buttons, split by "|".
    set_tag(cmdExit1_, QStringLiteral("בגירסה יש שינויים שלא נשמרו. לשמור אותם לפני היציאה?|שמור|אל תשמור|ביטול"));

    build_hit_areas();

    clear_edited_state();
}

// Home, back, forward and help in a row above the template list, home on
// the right where a right-to-left reader starts, so back points right.
void Article::build_nav_buttons()
{
    const std::pair<const char*, const char*> designs[] = {
        {"⌂", "דף הבית"},
        {"→", "דף קודם"},
        {"←", "דף הבא"},
        {"?", "עזרה"},
    };
    for (int index = 0; index < 4; ++index) {
        auto* button = make_button(this, "nav", QString::fromUtf8(designs[index].first),
                                   twips_rect(11220 - 690 * index, 150, 630, 450));
        QFont glyph = button->font();
        glyph.setPointSizeF(glyph.pointSizeF() * 1.5);
        glyph.setBold(true);
        button->setFont(glyph);
        button->setToolTip(QString::fromUtf8(designs[index].second));
        set_control_index(button, index);
        nav_[index] = button;
    }
}

void Article::connect_controls()
{
    for (int index = 0; index < 4; ++index)
        connect(nav_[index], &QPushButton::clicked, this, [this, index] { nav_Click(index); });
    if (web_panes_) {
        connect(web_panes_.get(), &WebPanes::web_got_focus, this, &Article::got_web);
        connect(web_panes_.get(), &WebPanes::web_load_failed, this, &Article::Web_NavigateError);
        connect(web_panes_.get(), &WebPanes::web2_navigate_error, this, &Article::Web2_NavigateError);
        connect(web_panes_.get(), &WebPanes::web2_document_complete, this, &Article::Web2_DocumentComplete);
    }
    connect(tavnit_, &TemplateList::chosen, this, &Article::tavnit_Click);
    connect(tavnit_, &TemplateList::mouse_pressed, this, &Article::tavnit_MouseDown);
    connect(tavnit_, &TemplateList::mouse_moved, this, &Article::tavnit_MouseMove);
    connect(Scroll_, &QScrollBar::valueChanged, this, &Article::Scroll_Change);
    connect(Scroll_, &QScrollBar::sliderMoved, this, &Article::Scroll_Scroll);
    connect(updttxt_, &QPushButton::clicked, this, &Article::updttxt_Click);
    connect(savetxt_, &QPushButton::clicked, this, &Article::savetxt_Click);
    connect(deltext_, &QPushButton::clicked, this, &Article::deltext_Click);
    connect(cmdExit1_, &QPushButton::clicked, this, &Article::cmdExit1_Click);
    connect(prev_, &PreviewBox::mouse_moved, this, &Article::prev_MouseMove);
    connect_hit_areas();
    connect(chedit_, &QCheckBox::clicked, this, &Article::chedit_Click);
    connect(kotxt_, &QCheckBox::clicked, this, &Article::kotxt_MouseUp);
    connect(Coll_, &QPushButton::clicked, this, &Article::Coll_Click);
    connect(showme_, &QPushButton::clicked, this, &Article::showme_Click);
    connect(proper_, &QPushButton::clicked, this, &Article::proper_Click);
}

// Every step stands on its own: one that fails leaves the next to run.
void Article::Form_Load()
{
    // Reading the workspace and settings first is invisible to the user, who
    // sees the start page begin loading before the window is prepared.
    start_up(app_);
    nav_Click(0);
    scale_form(*this);
    apply_language(*this, app_);
    use_interface_language(app_);
    show_caption_version();
    fill_template_list();
    update_version_label();
    QDir::setCurrent(app_.program_folder);
}

// After the language, so a translated caption still shows the version.
void Article::show_caption_version()
{
    const QString suffix = "  " + caption_version(QCoreApplication::applicationVersion());
    if (!windowTitle().endsWith(suffix))
        setWindowTitle(windowTitle() + suffix);
}

void Article::fill_template_list()
{
    const QStringList files =
        QDir(templates_folder(app_.program_folder)).entryList({"*.xml"}, QDir::Files, QDir::Name);
    // The item keeps its file's own name: the filter also matches ".XML",
    // which the shown name plus ".xml" would not find on a case-sensitive disk.
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(file.chopped(4), tavnit_);
        item->setData(Qt::UserRole, file);
    }
}

SaveChoice Article::ask_to_keep_edits()
{
    const QStringList parts = tag(cmdExit1_).split('|');
    const auto part = [&parts](int index) { return index < parts.size() ? parts[index].trimmed() : QString(); };
    return dialogs().save_question(this, {part(0), windowTitle(), part(1), part(2), part(3)});
}

bool Article::may_end_with_edits(bool may_ask)
{
    if (edited_mark_empty() && !kept_unsaved_)
        return true;
    // Nobody to ask: the edits are kept rather than lost.
    const SaveChoice choice = may_ask ? ask_to_keep_edits() : SaveChoice::save;
    switch (choice) {
    case SaveChoice::save:
        // A save that failed has said why; the edits are still there.
        return save_girsa();
    case SaveChoice::discard:
        clear_edited_state();
        kept_unsaved_ = false;
        return true;
    case SaveChoice::cancel:
        break;
    }
    return false;
}

void Article::session_ending(QSessionManager& manager)
{
    const bool may_ask = manager.allowsInteraction();
    const bool may_end = may_end_with_edits(may_ask);
    if (may_ask)
        manager.release();
    if (!may_end)
        manager.cancel();
}

void Article::quit_program()
{
    if (!may_end_with_edits(true))
        return;
    if (picform_)
        picform_->remove_private_fonts();
    quitting_ = true;
    QCoreApplication::exit(0);
}

void Article::cmdExit1_Click()
{
    quit_program();
}

void Article::closeEvent(QCloseEvent* event)
{
    if (!quitting_)
        cmdExit1_Click();
    if (quitting_)
        event->accept();
    else
        event->ignore();
}

void Article::showme_Click()
{
    output_surface();
    picform_->Res(picform_->chosen_view());
    picform_->exec();
}

// A new settings window for every opening, so it starts from the stored settings.
void Article::proper_Click()
{
    OptionFrm settings(app_, *this, this);
    settings.exec();
}

// A caption or label prefix the language sets shows at once. Hebrew, the
// design language, comes back only with the next start.
void Article::apply_new_language()
{
    apply_language(*this, app_);
    if (!is_design_language(app_.interface_lang))
        use_interface_language(app_);
    show_caption_version();
    update_version_label();
    output_surface();
    apply_language(*picform_, app_);
}

}  // namespace tarvelo
