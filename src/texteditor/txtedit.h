#pragma once
// The text editor `txtedit`: the words and typography of one text object of
// the current version, one line box per line, or one word-wrapping box for
// a full-justified object. The object is named by the Tag of `updatetxt`
// (object number - 1), set before the window is shown; a new window is
// made for every opening.
#include "model/app_state.h"
#include "texteditor/line_typography.h"
#include "texteditor/text_editor_host.h"

#include <QDialog>
#include <QFont>
#include <cstdint>
#include <map>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTextEdit;
class QToolBar;

namespace tarvelo {

class EditorSpelling;
class LineBox;
struct ObjectPlace;

// What the window keeps while it lives; nothing survives a close.
struct TxtEditState {
    std::vector<pugi::xml_node> TxtLines;  // the object's line nodes in the version
    double TxtScale = 0;                    // display size = stored size * TxtScale
    bool ColorEdit = false;                 // the template allows typography editing
    std::map<int, QString> Txtali;          // alignment word by line
    std::vector<int> TxtSel;                // ticked lines, in the order ticked
    bool TxtChanged = false;
    int32_t BackSample = 0;                 // the cover's colour behind the object
    int LineCount = 0;                      // lines shown by `multi`
};

class TxtEdit : public QDialog {
    Q_OBJECT
public:
    TxtEdit(AppState& app, TextEditorHost& host, QWidget* parent);
    ~TxtEdit() override;

    const TxtEditState& state() const { return state_; }
    // The line boxes, element i for line i.
    const std::vector<LineBox*>& txtwrit() const { return txtwrit_; }
    bool reset_mode() const;
    // The commit button, whose Tag names the object before the window is shown.
    QPushButton* updatetxt() const { return updatetxt_; }

    // Event handlers, under the names of their controls.
    void Checkk_Click(int index);
    void Checkall_Click();
    void txtwrit_GotFocus(int index);
    void txtwrit_KeyDown(int index);
    void txtwrit_Change(int index);
    void txtbar_ButtonClick(QAction* button);
    void black_Click();
    void RESET_Click();
    void nikuy_Click();
    void multi_Change();
    void multi_KeyUp();
    void updatetxt_Click();
    void cansul_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    void build_txtbar();
    void build_bottom_panel();
    void Form_Load();
    void Form_Activate();
    void add_line_controls(int index);
    void load_line(int index, pugi::xml_node line, const LineTypography& typography, const ObjectPlace& place);
    void open_full_justified(double width, double height);
    void set_tab_order();
    QString line_tick_name(int index) const;
    void restack_lines();
    void build_lines_area();
    void fit_lines_area();
    int grow_to(int extra);
    void scroll_to_line(int index);
    void shrink();
    void set_tools_enabled(bool enabled);
    void press_alignment_button(const QString& word);
    void set_marker_alignment(int index, int code);
    void set_ticked(int index, bool ticked);
    int object_tag() const;
    void font_tool();
    void colour_tool();
    void alignment_tool(const QAction* button);
    // Writes line box `index` into `line`, a node of the version or of a scratch
    // copy; `inherited` is what the lines above hand down to an attribute the
    // line lacks, and it becomes this line's.
    void write_line(int index, pugi::xml_node line, const QString& text, LineTypography& inherited) const;
    static pugi::xml_node reset_line(pugi::xml_node old_line, int object_num);
    // A change of the lines: the cover follows it once the event at hand is done.
    void note_change();
    void show_preview();

    AppState& app_;
    TextEditorHost& host_;
    TxtEditState state_;
    bool activated_ = false;
    bool limiting_ = false;
    bool previewing_ = false;  // from the end of the opening to the commit or cancel
    bool preview_pending_ = false;
    LineTypography last_typography_;  // as the last line left it
    QFont drawing_font_;  // the window's own font: measures the full-justified text

    QToolBar* txtbar_ = nullptr;
    std::map<QString, QAction*> buttons_;  // tool bar buttons by key
    std::vector<LineBox*> txtwrit_;
    std::vector<QCheckBox*> Checkk_;
    std::vector<QLabel*> ALLI_;
    QCheckBox* Checkall_ = nullptr;
    QFrame* Lin_ = nullptr;
    QScrollArea* lines_ = nullptr;  // holds the line controls
    int growth_ = 0;                // pixels the window has grown below its design
    QGroupBox* multiframe_ = nullptr;
    QTextEdit* multi_ = nullptr;
    QPushButton* nikuy_ = nullptr;
    QPushButton* cansul_ = nullptr;
    QPushButton* updatetxt_ = nullptr;
    QRadioButton* RESET_ = nullptr;
    QCheckBox* black_ = nullptr;
    QLabel* hesber_ = nullptr;
    QFrame* tkContainer1_ = nullptr;
    QFrame* tkContainer2_ = nullptr;
    EditorSpelling* spelling_ = nullptr;
};

}  // namespace tarvelo
