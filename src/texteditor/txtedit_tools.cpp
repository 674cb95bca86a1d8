// The editing tools: selecting lines, the tool bar, the dark background,
// the reset to the template's typography, clearing, and the line limit.
#include "texteditor/txtedit.h"

#include "platform/dialogs.h"
#include "render/text_objects.h"
#include "texteditor/fontdlg.h"
#include "texteditor/line_box.h"
#include "texteditor/multi_line_box.h"
#include "widgets/tag.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <algorithm>

namespace tarvelo {
namespace {

// The two background values exceed the int32_t maximum, so they are written unsigned and cast,
// which makes them negative. White fits as it stands.
constexpr int32_t white = 0xFFFFFF;
constexpr int32_t button_shadow = static_cast<int32_t>(0x80000010u);
constexpr int32_t window_background = static_cast<int32_t>(0x80000005u);

}  // namespace

// Every latching button is also released here, whichever way the tools go, so a caller that wants
// one pressed must press it afterwards.
void TxtEdit::set_tools_enabled(bool enabled)
{
    for (auto& [key, button] : buttons_) {
        button->setEnabled(enabled);
        if (button->isCheckable())
            button->setChecked(false);
    }
}

// Releases no other button itself. A word without a button, or one whose button does not latch, is
// ignored.
void TxtEdit::press_alignment_button(const QString& word)
{
    const auto button = buttons_.find(word);
    if (button != buttons_.end() && button->second->isCheckable())
        button->second->setChecked(true);
}

// Ticks or clears line `index` as a click would, when that changes it.
void TxtEdit::set_ticked(int index, bool ticked)
{
    // The early return also protects the order in TxtSel: running Checkk_Click for a line that is
    // already ticked would move it to the end.
    QCheckBox* tick = Checkk_[index];
    if (tick->isChecked() == ticked)
        return;
    tick->setChecked(ticked);
    Checkk_Click(index);
}

void TxtEdit::Checkk_Click(int index)
{
    // TxtSel keeps the ticked lines in the order they were ticked, and its front is the line the
    // dialogs open on. Ticking 2 and then 0 gives {2, 0}; unticking 2 leaves {0}. Erasing before
    // adding keeps an index from appearing twice.
    std::vector<int>& selection = state_.TxtSel;
    selection.erase(std::remove(selection.begin(), selection.end(), index), selection.end());
    if (Checkk_[index]->isChecked())
        selection.push_back(index);
    // This releases the alignment buttons, so it must come before the press below. With several
    // lines ticked none is pressed, since their alignments may differ.
    set_tools_enabled(!selection.empty());
    if (selection.size() == 1)
        press_alignment_button(state_.Txtali[selection.front()]);
    RESET_->setChecked(false);
}

void TxtEdit::Checkall_Click()
{
    for (std::size_t i = 0; i < Checkk_.size(); ++i)
        set_ticked(static_cast<int>(i), Checkall_->isChecked());
}

void TxtEdit::txtwrit_GotFocus(int index)
{
    if (!state_.ColorEdit)
        return;
    // Checkall_ is cleared first because its handler copies that state to every line; after that
    // the focused line is the whole selection.
    Checkall_->setChecked(false);
    Checkall_Click();
    set_ticked(index, true);
    press_alignment_button(state_.Txtali[index]);
}

void TxtEdit::txtwrit_KeyDown(int index)
{
    // The last line has no next one, so focus stays there.
    if (index + 1 >= static_cast<int>(txtwrit_.size()))
        return;
    LineBox* next = txtwrit_[index + 1];
    next->setFocus(Qt::OtherFocusReason);
    txtwrit_[index]->setCursorPosition(0);
    // The whole next line selected, the caret at its start.
    next->setCursorPosition(next->text().size());
    // selectAll() would mark the same text but leave the caret at its end.
    next->cursorBackward(true, next->text().size());
}

void TxtEdit::txtwrit_Change(int)
{
    note_change();
}

void TxtEdit::txtbar_ButtonClick(QAction* button)
{
    // Any name other than these two is taken for an alignment, so a new kind of tool needs its own
    // branch here.
    const QString key = button->objectName();
    if (key == u"font")
        font_tool();
    else if (key == u"color")
        colour_tool();
    else
        alignment_tool(button);
}

// The dialog opens on the first selected line; the other selected lines
// take its face, weight, italic and character set, keeping size and colour.
void TxtEdit::font_tool()
{
    if (state_.TxtSel.empty())
        return;
    LineBox* first = txtwrit_[state_.TxtSel.front()];
    // The choice lands in the first box itself, so the loop reads it back from there and starts at
    // the second selected line.
    choose_font(*first, state_.TxtScale);
    for (std::size_t k = 1; k < state_.TxtSel.size(); ++k) {
        LineBox* box = txtwrit_[state_.TxtSel[k]];
        box->set_face(first->font().family());
        box->set_weight(first->font().weight());
        box->set_italic(first->font().italic());
        box->set_charset(first->charset());
    }
    restack_lines();
    note_change();
}

void TxtEdit::colour_tool()
{
    if (state_.TxtSel.empty())
        return;
    const std::optional<int32_t> colour =
        dialogs().colour(this, txtwrit_[state_.TxtSel.front()]->fore_colour(), true);
    // No colour means the dialog gave no choice, and nothing is changed or marked as changed.
    if (!colour)
        return;
    for (std::size_t i = 0; i < txtwrit_.size(); ++i)
        if (Checkk_[i]->isChecked())
            txtwrit_[i]->set_fore_colour(*colour);
    note_change();
    // White text would hardly show on a light box, so the dark background is switched on with it.
    // The box is ticked before black_Click, which reads it. Choosing another colour later does not
    // switch it off.
    if (*colour == white && !black_->isChecked()) {
        black_->setChecked(true);
        black_Click();
    }
}

void TxtEdit::alignment_tool(const QAction* button)
{
    // The button carries the alignment twice: its tag is the code for set_marker_alignment, its
    // object name the word kept in Txtali, by which press_alignment_button finds the button again.
    const int code = tag(button).toInt();
    for (std::size_t i = 0; i < txtwrit_.size(); ++i) {
        if (!Checkk_[i]->isChecked())
            continue;
        set_marker_alignment(static_cast<int>(i), code);
        state_.Txtali[static_cast<int>(i)] = button->objectName();
    }
    note_change();
}

void TxtEdit::black_Click()
{
    // Only the editing boxes change, not the cover, so there is no note_change here.
    const int32_t background = black_->isChecked() ? button_shadow : window_background;
    for (LineBox* box : txtwrit_)
        box->set_back_colour(background);
}

void TxtEdit::RESET_Click()
{
    // Objects are numbered from 1 in the template: a tag of 2 looks for num='3'. Its shura nodes
    // are matched to the boxes by position, and boxes beyond the last node stay as they are.
    const std::string query = "//object[@num='" + std::to_string(object_tag() + 1) + "']/shura";
    const pugi::xpath_node_set defaults = app_.template_doc.select_nodes(query.c_str());
    for (std::size_t i = 0; i < txtwrit_.size() && i < defaults.size(); ++i) {
        LineBox* box = txtwrit_[i];
        const pugi::xml_node shura = defaults[i].node();
        // Starts from the box's own colour, face and character set, but with size 0, so the size
        // is applied only when shura has a fontsize.
        LineTypography typography{box->fore_colour(), box->font().family(), 0, box->charset(), {}, {}};
        read_typography(shura, typography);
        box->set_fore_colour(typography.colour);
        box->set_face(typography.face);
        // Boxes hold scaled sizes: a size of 20 at a TxtScale of 1.5 becomes 30.
        if (shura.attribute("fontsize"))
            box->set_size(typography.size * state_.TxtScale);
        if (shura.attribute("fstyle")) {
            bool bold = false;
            bool italic = false;
            fstyle_flags(typography.style_word, bold, italic);
            box->set_bold(bold);
            box->set_italic(italic);
        }
        box->set_charset(typography.charset);
        const auto button = buttons_.find(typography.align);
        if (button != buttons_.end() && button->second->isCheckable())
            set_marker_alignment(static_cast<int>(i), tag(button->second).toInt());
    }
    restack_lines();
    note_change();
}

void TxtEdit::nikuy_Click()
{
    for (LineBox* box : txtwrit_)
        box->clear();
    multi_->clear();
    // Focus goes to the editor in use, the multi-line one unless its frame is hidden. The other
    // branch needs at least one line box.
    if (!multiframe_->isHidden())
        multi_->setFocus();
    else
        txtwrit_[0]->setFocus();
}

void TxtEdit::multi_Change()
{
    note_change();
    // Cutting the text changes it again; one pass of the limiter is enough.
    if (limiting_)
        return;
    // The flag is set around the call because the cut re-enters this method, which then stops
    // after note_change. The tag of multi_ is the line limit.
    limiting_ = true;
    TextBoxLimitLines(*multi_, tag(multi_).toInt());
    limiting_ = false;
}

void TxtEdit::multi_KeyUp()
{
    state_.LineCount = displayed_line_count(*multi_);
    // The caption is rebuilt from the frame's tag each time, so counts do not pile up in it: a tag
    // of "Text", 2 lines and a limit of 5 give "Text:  2/5".
    multiframe_->setTitle(tag(multiframe_) + ":  " + QString::number(state_.LineCount) + "/" + tag(multi_));
}

}  // namespace tarvelo
