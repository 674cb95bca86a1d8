// The two ways out: the commit writes every line back into the version in
// memory, the cancel writes nothing.
#include "texteditor/txtedit.h"

#include "model/conversions.h"
#include "texteditor/line_box.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

namespace tarvelo {
namespace {

// Only attributes the node already has are written.
void update_attribute(pugi::xml_node line, const char* name, const std::string& value)
{
    if (pugi::xml_attribute attribute = line.attribute(name))
        attribute.set_value(value.c_str());
}

void update_attribute(pugi::xml_node line, const char* name, const QString& value)
{
    update_attribute(line, name, value.toStdString());
}

const char* style_word(const LineBox& box)
{
    const bool italic = box.font().italic();
    if (box.bold() && italic)
        return "bolditalic";
    if (italic)
        return "italic";
    if (box.bold())
        return "bold";
    return "regular";
}

void set_text(pugi::xml_node line, const QString& text)
{
    while (pugi::xml_node child = line.first_child())
        line.remove_child(child);
    line.append_child(pugi::node_pcdata).set_value(text.toStdString().c_str());
}

bool blank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

}  // namespace

void TxtEdit::write_line(int index, pugi::xml_node line, const QString& text) const
{
    const LineBox* box = txtwrit_[index];
    update_attribute(line, "fontcolor", std::to_string(box->fore_colour()));
    update_attribute(line, "font", box->font().family());
    if (const std::optional<int32_t> size = round_to_int32(box->font().pointSizeF() / state_.TxtScale))
        update_attribute(line, "fontsize", std::to_string(*size));
    update_attribute(line, "charset", std::to_string(box->charset()));
    if (const auto align = state_.Txtali.find(index); align != state_.Txtali.end())
        update_attribute(line, "align", align->second);
    set_text(line, blank(text) ? QStringLiteral(" ") : text);
    update_attribute(line, "fstyle", std::string(style_word(*box)));
}

// The line goes back to the template's typography and its stored text: a
// node that carries only its object number, which the next drawing completes
// from the template. What was typed before the reset is dropped with it.
pugi::xml_node TxtEdit::reset_line(pugi::xml_node old_line, int object_num)
{
    pugi::xml_node version = old_line.parent();
    pugi::xml_node line = version.insert_child_before("text", old_line);
    if (!line)
        return old_line;
    line.append_attribute("obj").set_value(object_num);
    set_text(line, QString::fromUtf8(old_line.text().get()));
    version.remove_child(old_line);
    return line;
}

void TxtEdit::updatetxt_Click()
{
    // The commit has the cover drawn from the store itself.
    previewing_ = false;
    if (!multiframe_->isHidden()) {
        multi_->hide();
        txtwrit_[0]->setText(multi_->toPlainText());
    }
    const std::optional<int32_t> object_num =
        state_.TxtLines.empty() ? std::nullopt : to_int32(state_.TxtLines.front().attribute("obj").value());

    for (std::size_t i = 0; i < txtwrit_.size(); ++i) {
        // The design box of an object without lines has nothing to write to.
        if (i >= state_.TxtLines.size())
            continue;
        LineBox* box = txtwrit_[i];
        if (blank(box->text()))
            box->setText(QStringLiteral(" "));
        if (reset_mode()) {
            if (object_num)
                state_.TxtLines[i] = reset_line(state_.TxtLines[i], *object_num);
            continue;
        }
        write_line(static_cast<int>(i), state_.TxtLines[i], box->text());
    }

    if (state_.TxtChanged) {
        host_.mark_edited();
        host_.viewpic();
    }
    accept();
}

void TxtEdit::cansul_Click()
{
    reject();
}

}  // namespace tarvelo
