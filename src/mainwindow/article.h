#pragma once
// The main window `article`: the template list, the versions of the chosen
// template, the preview with its hit areas, the web pane with the version
// query, and the way out of the program. It is also the cover host the
// renderer reads and sets controls through, and the host the editors report
// back to.
#include "mainwindow/hit_area.h"
#include "mainwindow/web_panes.h"
#include "model/app_state.h"
#include "pictureeditor/picture_editor_host.h"
#include "platform/dialogs.h"
#include "render/cover_host.h"
#include "render/fit_to_box.h"
#include "render/object_routines.h"
#include "settings/settings_host.h"
#include "widgets/busy_pointer.h"
#include "texteditor/text_editor_host.h"

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class QSessionManager;
class QUndoCommand;
class QUndoStack;

namespace tarvelo {

class HitAreaLayer;
class PicForm;
class PreviewBox;
class Surface;
class TemplateList;
class Timer;

class Article : public QWidget,
                public CoverHost,
                public TextEditorHost,
                public PictureEditorHost,
                public SettingsHost {
    Q_OBJECT
public:
    // Runs the startup sequence; the window is shown by the caller. Covers
    // are drawn with `routines` (tests hand in routines of their own). With
    // no maker of web panes the buttons of the web pane only leave the cover.
    explicit Article(AppState& app, const ObjectRoutines& routines = cover_routines(),
                     const WebPanesMaker& make_web_panes = {}, QWidget* parent = nullptr);
    ~Article() override;

    // Makes the output window the covers are drawn into, ahead of the first cover.
    void prepare_output_window() { (void)output_surface(); }

    // Routines the other windows call.
    void viewpic() override;
    void mark_edited() override;
    // Asks about unsaved edits; false only when the user chose to save and
    // the save failed, so the edits are still pending.
    bool checksav();
    // Writes the whole store; on failure says why and changes nothing else.
    bool save_girsa();
    void set_scroll();
    // Every way out: with unsaved edits, asks Save, Don't Save or Cancel.
    void quit_program();
    // Whether the program may end now: true without edits, after they were
    // saved or the user let them go; false on Cancel or a failed save.
    // Without `may_ask` the edits are saved.
    bool may_end_with_edits(bool may_ask);
    bool quitting() const { return quitting_; }
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y: a step back or forth through the
    // changes made to the version on show.
    void undo_edit();
    void redo_edit();
    const QUndoStack& history() const { return *history_; }

    // Event handlers, under the names of their controls.
    void tavnit_Click();
    void tavnit_MouseDown();
    void tavnit_MouseMove();
    void Scroll_Change();
    void Scroll_Scroll();
    void updttxt_Click();
    void savetxt_Click();
    void deltext_Click();
    void cmdExit1_Click();
    void katava_MouseMove(int index);
    void katava_Click(int index);
    void gpic_MouseMove(int index);
    void gpic_MouseUp(int index, Qt::MouseButton button);
    // A picture file dropped on the frame, as if chosen in the open dialog.
    void gpic_DragDrop(int index, const QString& path);
    void prev_MouseMove();
    void chedit_Click();
    void kotxt_MouseUp();
    void Coll_Click();
    void showme_Click();
    void proper_Click();
    // The web pane's buttons: 0 home, 1 back, 2 forward, 3 help; 99 is the
    // timer's fallback query.
    void nav_Click(int index);
    void Timer_Timer();
    void got_web();
    void Web_NavigateError(const QUrl& address);
    void Web2_NavigateError(int status_code);
    void Web2_DocumentComplete();

    // The hit areas above element 0 by object number; element 0 of each
    // array is the hidden model, a control of its own.
    const std::map<int, HitArea>& katava() const;
    const std::map<int, HitArea>& gpic() const;
    // The one widget over the preview that stands for the hit areas.
    HitAreaLayer& hit_areas() const { return *hit_areas_; }
    // The output window, loaded hidden by the first preview.
    PicForm* picform() const { return picform_; }
    QPushButton* nav(int index) const { return nav_.at(index); }

    // CoverHost
    std::string template_id() const override;
    int version_number() const override;
    bool hit_area_flag_empty() const override;
    bool create_text_hit_area(int object_num, const QRectF& box_twips) override;
    bool create_picture_hit_area(int object_num, const QRectF& box_twips) override;
    void del_misgarot() override;
    QImage pickoteret() const override;
    void set_pickoteret(const QImage& picture) override;
    QSizeF pickoteret_size_twips() const override;
    bool coll_visible() const override;
    void set_coll_visible(bool visible) override;
    int32_t coll_colour() const override;
    void set_coll_colour(int32_t colour) override;
    bool kotxt_visible() const override;
    void set_kotxt_visible(bool visible) override;
    QString kotxt_tag() const override;
    void set_kotxt_tag(const QString& tag) override;
    bool kotxt_ticked() const override;
    bool edited_mark_empty() const override;
    void set_busy_pointer() override;
    void set_default_pointer() override;
    void process_pending_events() override;
    void show_error_message(const QString& text) override;
    QString application_title() const override;
    QString program_folder() const override;

    // TextEditorHost
    std::optional<int32_t> cover_colour_at(QPoint twips) override;
    void show_preview(pugi::xml_node version) override;

    // PictureEditorHost
    pugi::xml_node current_version() override;
    QString temppic_folder() override;

    // SettingsHost
    void apply_new_language() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // While the cover is on show, Tab passes the web pane by.
    bool focusNextPrevChild(bool next) override;

private:
    SaveChoice ask_to_keep_edits();
    // Logging out of the desktop: the question of quit_program, or the
    // session is cancelled.
    void session_ending(QSessionManager& manager);
    void build_controls();
    void connect_controls();
    void Form_Load();
    void fill_template_list();
    // The list shows the template on show as chosen, without choosing it again.
    void select_shown_template();
    void update_version_label();
    void show_caption_version();
    void clear_edited_state();
    void write_masthead_colour();
    void restore_store(const pugi::xml_document& before);
    Surface& output_surface();
    // Paints a fitted copy of `surface` into the preview.
    FittedBox show_in_prev(const Surface& surface);
    // After a text edit: the stored cover again in place of what was typed.
    void show_stored_cover();
    // The editor of text object `index`.
    void place_beside_cover(QWidget& editor, int index);
    void build_hit_areas();
    void connect_hit_areas();
    bool create_hit_area(HitAreaKind kind, int object_num, const QRectF& box_twips);
    // The pointer and the picture sign, read when the first hit area is made.
    void load_hit_area_pictures();
    void flatten_highlight();
    void hit_area_MouseMove(HitAreaKind kind, int index);
    QString describe_hit_area(const HitArea& area) const;
    void open_picture_editor(int index, const QString& path);

    void build_history();
    // The keys of the window's buttons, and Ctrl+Shift+P to print.
    void build_shortcuts();
    // Prints the cover on show, as the output window's print button does.
    void print_cover();
    // Takes a command whose change has just been made.
    void record_edit(QUndoCommand* command);
    void show_history_step();
    // Another version, or none, is about to be on show.
    void end_history();

    void build_nav_buttons();
    void navigate_to_named_page(const std::optional<QString>& named, const QString& queried);
    void clear_url_cache(const QString& address);
    QString edition_site() const;
    QUrl start_page() const;

    AppState& app_;
    const ObjectRoutines& routines_;
    QString edition_title_;
    QString shown_template_;  // the list item of the template on show
    std::optional<BusyPointer> busy_;
    bool quitting_ = false;
    // Edits the save prompt was told not to save: the store in memory still
    // holds them, so leaving the program would lose them.
    bool kept_unsaved_ = false;
    PicForm* picform_ = nullptr;
    std::unique_ptr<Surface> preview_surface_;  // the cover as an open editor has it
    bool preview_shown_ = false;

    QFrame* title_ = nullptr;
    QLabel* lbltavnit_ = nullptr;
    TemplateList* tavnit_ = nullptr;
    PreviewBox* prev_ = nullptr;
    QFrame* Frversion_ = nullptr;
    QLabel* count1_ = nullptr;
    QScrollBar* Scroll_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* updttxt_ = nullptr;
    QPushButton* savetxt_ = nullptr;
    QPushButton* deltext_ = nullptr;
    QFrame* Frview_ = nullptr;
    QCheckBox* chedit_ = nullptr;
    QCheckBox* kotxt_ = nullptr;
    QPushButton* Coll_ = nullptr;
    QPushButton* showme_ = nullptr;
    QPushButton* proper_ = nullptr;
    QPushButton* cmdExit1_ = nullptr;
    QImage pickoteret_picture_;  // Pickoteret
    std::optional<QCursor> hit_area_pointer_;
    HitAreaModel* katava_ = nullptr;  // element 0 of each array
    HitAreaModel* gpic_ = nullptr;
    HitAreaLayer* hit_areas_ = nullptr;
    QUndoStack* history_ = nullptr;

    std::unique_ptr<WebPanes> web_panes_;  // Web and Web2; none without a browser engine
    std::array<QPushButton*, 4> nav_{};
    std::unique_ptr<Timer> Timer_;
    QString version_url_;
    QUrl help_address_;  // the site's help page last asked for
    QString nav_error_;
    int16_t tick_count_ = 0;
};

}  // namespace tarvelo
