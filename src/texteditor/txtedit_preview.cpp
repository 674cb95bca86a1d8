// The cover as the lines stand: while the window is open every change is
// written into a scratch copy of the version, which the host draws. The
// store itself is written only by the commit.
#include "texteditor/txtedit.h"

#include "model/conversions.h"
#include "texteditor/line_box.h"

#include <QGroupBox>
#include <QMetaObject>
#include <QTextEdit>

namespace tarvelo {

// Changes that come together (a clear of every line, a font given to all
// ticked lines, a key that also trims the paragraph) are drawn once.
void TxtEdit::note_change()
{
    state_.TxtChanged = true;
    if (!previewing_ || preview_pending_)
        return;
    preview_pending_ = true;
    QMetaObject::invokeMethod(this, &TxtEdit::show_preview, Qt::QueuedConnection);
}

void TxtEdit::show_preview()
{
    preview_pending_ = false;
    if (!previewing_ || !isVisible() || !app_.current_version || state_.TxtLines.empty())
        return;
    pugi::xml_document scratch;
    const pugi::xml_node version = scratch.append_copy(app_.current_version);
    const std::string query = "text[@obj='" + std::to_string(object_tag() + 1) + "']";
    const pugi::xpath_node_set lines = version.select_nodes(query.c_str());
    const std::optional<int32_t> object_num = to_int32(state_.TxtLines.front().attribute("obj").value());
    const bool full_justified = !multiframe_->isHidden();
    LineTypography inherited;
    for (std::size_t i = 0; i < lines.size() && i < txtwrit_.size(); ++i) {
        const pugi::xml_node line = lines[i].node();
        if (reset_mode()) {
            if (object_num)
                reset_line(line, *object_num);
            continue;
        }
        const QString text = full_justified && i == 0 ? multi_->toPlainText() : txtwrit_[i]->text();
        write_line(static_cast<int>(i), line, text, inherited);
    }
    host_.show_preview(version);
}

}  // namespace tarvelo
