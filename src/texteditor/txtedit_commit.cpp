// The two ways out: the commit writes every line back into the version in
// memory, the cancel writes nothing.
#include "texteditor/txtedit.h"

#include "model/conversions.h"
#include "render/text_objects.h"
#include "texteditor/line_box.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>

namespace tarvelo {
namespace {

// A line lacking an attribute takes it from the line above (`inherited`), so
// it gains the attribute only where its own value differs from that one.
void update_attribute(pugi::xml_node line, const char* name, const std::string& value, const std::string& inherited)
{
    pugi::xml_attribute attribute = line.attribute(name);
    if (!attribute) {
        if (value == inherited)
            return;
        attribute = line.append_attribute(name);
    }
    attribute.set_value(value.c_str());
}

const char* style_word(bool bold, bool italic)
{
    if (bold && italic)
        return "bolditalic";
    if (italic)
        return "italic";
    if (bold)
        return "bold";
    return "regular";
}

std::string style_word(const std::string& stored)
{
    bool bold = false;
    bool italic = false;
    fstyle_flags(stored, bold, italic);
    return style_word(bold, italic);
}

std::string size_word(double points)
{
    const std::optional<int32_t> size = round_to_int32(points);
    return size ? std::to_string(*size) : std::string();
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

void TxtEdit::write_line(int index, pugi::xml_node line, const QString& text, LineTypography& inherited) const
{
    const LineBox* box = txtwrit_[index];
    update_attribute(line, "fontcolor", std::to_string(box->fore_colour()), std::to_string(inherited.colour));
    update_attribute(line, "font", box->font().family().toStdString(), inherited.face.toStdString());
    if (const std::optional<int32_t> size = round_to_int32(box->font().pointSizeF() / state_.TxtScale))
        update_attribute(line, "fontsize", std::to_string(*size), size_word(inherited.size));
    update_attribute(line, "charset", std::to_string(box->charset()), std::to_string(inherited.charset));
    if (const auto align = state_.Txtali.find(index); align != state_.Txtali.end())
        update_attribute(line, "align", align->second.toStdString(), inherited.align.toStdString());
    set_text(line, blank(text) ? QStringLiteral(" ") : text);
    update_attribute(line, "fstyle", style_word(box->bold(), box->font().italic()), style_word(inherited.style_word));
    read_typography(line, inherited);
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

    LineTypography inherited;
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
        write_line(static_cast<int>(i), state_.TxtLines[i], box->text(), inherited);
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
