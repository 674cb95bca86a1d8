/*
 * Draws two strings in one strip at the foot of the paper. draw_closing_line() works out the strip
 * from the surface size, picks texts and charset by application title, then draws both strings
 * with the shared render state's box set to that strip.
 */
#include "render/closing_line.h"

#include "render/lines.h"

namespace tarvelo {
namespace {

constexpr int32_t closing_colour = 2830387;
constexpr int16_t hebrew_charset = 177;

}  // namespace

Box closing_strip(double paper_width, double paper_height)
{
    // Leaves 2 % of the width free on either side. A paper of 10000 by 15000 twips gives left 200,
    // top 14180, width 9600 and height 820.
    return Box{0.02 * paper_width, paper_height - closing_strip_height, 0.96 * paper_width, closing_strip_height};
}

ClosingTexts closing_texts(const QString& application_title, const EditionSettings& edition)
{
    if (application_title == QLatin1String(hebrew_edition_title))
        return ClosingTexts{edition.value(QStringLiteral("hebrew_website")),
                            QStringLiteral("לא רשמי - לצרכי בידור בלבד."), hebrew_charset};
    return ClosingTexts{edition.value(QStringLiteral("product_website")),
                        QStringLiteral("Not official - For entertainment only."), 0};
}

std::optional<RecordError> draw_closing_line(RenderContext& context)
{
    const Box strip = closing_strip(context.surface.width_twips(), context.surface.height_twips());
    RenderState& state = context.state;
    // draw_string() is passed no box, so the strip goes into the state before the first call and
    // stays there afterwards.
    state.box = Box{strip.left, strip.top, strip.width, strip.height};

    const ClosingTexts texts = closing_texts(context.host.application_title(), context.app.edition);
    StringStyle address_style{closing_colour, {QStringLiteral("ARIAL"), 24, 700, false, texts.charset}};
    draw_string(context, address_style, 1, texts.web_address, QStringLiteral("left"), 0);
    // The copy keeps colour, face, weight and charset the same for both strings; only the size
    // differs.
    StringStyle notice_style = address_style;
    notice_style.font.size_points = 12;
    draw_string(context, notice_style, 120, texts.notice, QStringLiteral("right"), 0);
    return std::nullopt;
}

}  // namespace tarvelo
