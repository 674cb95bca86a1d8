/*
 * Draws an object's lines of text over its malben background. The template's `shura` children fix
 * how many lines there are; draw_fixtext takes the words from them, draw_text from the version
 * content. One LineValues runs through the whole loop, so lines must be read in order, each
 * inheriting from the one before. One VerticalLayout per object gives ordinary lines their tops,
 * while "full" lines go to wrap_text instead.
 */
#include "render/text_objects.h"

#include "model/conversions.h"
#include "model/document_store.h"
#include "model/text_encoding.h"
#include "render/lines.h"
#include "render/shapes.h"
#include "render/vertical_layout.h"

#include <QRectF>
#include <vector>

namespace tarvelo {
namespace {

// The typography and words of one line. A value that is missing or does not
// convert keeps the previous line's.
struct LineValues {
    StringStyle style;
    QString style_word;
    QString align;
    double angle = 0;
    QString words;
};

void read_line(pugi::xml_node line, LineValues& values)
{
    // A null node changes nothing, so even the words stay those of the line before.
    if (!line)
        return;
    if (auto colour = to_int32(line.attribute("fontcolor").value()))
        values.style.colour = *colour;
    // Face, style word and alignment go by presence, not content: an attribute that is there but
    // empty replaces the inherited value, while an empty number that does not convert would not.
    if (pugi::xml_attribute face = line.attribute("font"))
        values.style.font.face = utf8_prefix(face.value(), max_face_name_length);
    if (auto size = to_double(line.attribute("fontsize").value()))
        values.style.font.size_points = *size;
    if (pugi::xml_attribute style_word = line.attribute("fstyle"))
        values.style_word = QString::fromUtf8(style_word.value());
    if (auto charset = to_int16(line.attribute("charset").value()))
        values.style.font.charset = *charset;
    if (pugi::xml_attribute align = line.attribute("align"))
        values.align = QString::fromUtf8(align.value());
    if (auto angle = to_double(line.attribute("angel").value()))
        values.angle = *angle;
    // Words are not inherited from line to line: an existing line without text sets them empty.
    values.words = utf8_prefix(line.text().get(), max_drawn_line_length);

    bool bold = false;
    bool italic = false;
    // Worked out anew for each line from the carried word, so a line without `fstyle` after a
    // "bold" one is again 700 and upright. With no word yet, the result is 400 and upright.
    fstyle_flags(values.style_word.toStdString(), bold, italic);
    values.style.font.weight = bold ? 700 : 400;
    values.style.font.italic = italic;
}

VerticalLayout layout_of(pugi::xml_node object)
{
    const pugi::xml_node pisca = object.child("pisca");
    return VerticalLayout(to_double(pisca.attribute("texttop").value()).value_or(0),
                          to_double(pisca.attribute("linespc").value()).value_or(0));
}

void draw_line(RenderContext& context, const LineValues& line, VerticalLayout& layout)
{
    // Asks the layout for a top once per line, also for a line without words.
    draw_string(context, line.style, layout.next_line_top(line.style.font.size_points), line.words, line.align, line.angle);
}

// A "full" line is a justified paragraph in the surface's own font, laid out
// from the box's top whatever the lines before it took.
void draw_paragraph(RenderContext& context, const LineValues& line)
{
    // wrap_text is given no font, so colour and font must be on the surface before the call.
    // Nothing here puts the old ones back, so later objects find them.
    Surface& surface = context.surface;
    surface.text_colour = line.style.colour;
    surface.font.face = line.style.font.face;
    surface.font.size_points = line.style.font.size_points;
    surface.font.weight = line.style.font.weight;
    surface.font.italic = line.style.font.italic;
    const RenderState& state = context.state;
    wrap_text(context, line.words, state.box.left, state.box.top, state.box.width);
}

std::vector<pugi::xml_node> template_lines(pugi::xml_node object)
{
    // Handles in document order, not copies; draw_text pairs them with the version's texts by
    // index.
    std::vector<pugi::xml_node> lines;
    for (pugi::xml_node line : object.children("shura"))
        lines.push_back(line);
    return lines;
}

}  // namespace

// An exact, case-sensitive comparison: "bolditalic" sets both flags, an unknown word such as
// "Bold" clears both.
void fstyle_flags(std::string_view style_word, bool& bold, bool& italic)
{
    bold = style_word == "bold" || style_word == "bolditalic";
    italic = style_word == "italic" || style_word == "bolditalic";
}

std::optional<RecordError> draw_fixtext(RenderContext& context)
{
    // Comes first so that the background lies beneath the text.
    draw_malben(context);
    const pugi::xml_node object = context.state.current_object;
    VerticalLayout layout = layout_of(object);
    LineValues values;
    for (pugi::xml_node line : template_lines(object)) {
        read_line(line, values);
        draw_line(context, values, layout);
    }
    return std::nullopt;
}

std::optional<RecordError> draw_text(RenderContext& context, int16_t masthead_flag)
{
    RenderState& state = context.state;
    // Changes only the size of the box, not its position, and does so in the shared state before
    // the hit area, the background and "full" paragraphs read it.
    if (masthead_flag == -1) {
        const QSizeF size = context.host.pickoteret_size_twips();
        state.box.width = static_cast<float>(size.width());
        state.box.height = static_cast<float>(size.height());
    }

    // Done before anything is painted, so an abandoned object leaves no background behind. Object
    // numbers of 0 or less get no hit area.
    if (context.host.hit_area_flag_empty() && state.object_num > 0) {
        // A hit area that cannot be made abandons the whole object.
        if (!context.host.create_text_hit_area(state.object_num, state.box.rect()))
            return std::nullopt;
    }

    draw_malben(context);

    const pugi::xml_node object = state.current_object;
    const std::vector<pugi::xml_node> lines = template_lines(object);
    // Storage handed to version_content; it has to live as long as the `content` reference, to the
    // end of the function.
    std::optional<VersionContent> made;
    VersionContent& content = version_content(context, made);
    // Given the template's line count before the list is read, so that the loop can find a text
    // for each template line.
    content.ensure_text_lines(state.object_num, static_cast<int>(lines.size()));
    const std::vector<pugi::xml_node>& texts = content.text_lines(state.object_num);

    VerticalLayout layout = layout_of(object);
    LineValues values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const pugi::xml_node text = i < texts.size() ? texts[i] : pugi::xml_node();
        // Must precede read_line, which looks at the text node alone and not at the template line.
        take_over_line_attributes(text, lines[i]);
        read_line(text, values);
        // Alignment is inherited too: after a "full" line, one without `align` is also "full".
        // Such lines take no top from the layout, so of plain, full, plain only two ask for one.
        if (values.align == u"full")
            draw_paragraph(context, values);
        else
            draw_line(context, values, layout);
    }
    return std::nullopt;
}

}  // namespace tarvelo
