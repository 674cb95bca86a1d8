// A text-heavy cover: 42 lines in 14 text objects, half of them too wide for
// their box, six headlines of 72 points or more. Reports the render time, the
// fitting attempts per line, and the same lines drawn with no fitting as the floor.
#include "bench_timer.h"
#include "model/conversions.h"
#include "model/xml_file.h"
#include "render/lines.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <vector>

using namespace tarvelo;

namespace {

// Measures what fitting text into boxes costs. One function generates the cover twice over, as XML
// for the whole renderer and as plain records for drawing single lines directly. The records are
// first drawn in their real boxes to collect the attempts per line, then full renders alternate
// with drawings of the same records in a box too wide to need fitting. Each direct drawing needs
// its box set in the shared render context beforehand.
constexpr int object_count = 14;
constexpr int lines_per_object = 3;
constexpr int runs = 101;

// One line ready for draw_string; the box uses the same units as the template's objdim, and offset
// is the line's distance down within its object.
struct BenchLine {
    int object_num;
    double box_left, box_top, box_width, box_height;
    StringStyle style;
    double offset;
    QString words;
};

// The XML and the records describe the same lines, so a change to one has to be made to the other,
// or the floor no longer matches the render.
struct Cover {
    std::string template_xml;
    std::string store_xml;
    std::vector<BenchLine> lines;
};

Cover make_cover()
{
    Cover cover;
    cover.template_xml = "<template id='bench'><paper><align>ltr</align></paper>"
                         "<dimension width='11906' height='16838'/><objects>";
    cover.store_xml = "<data><bench><girsa>";
    const char* faces[] = {"Liberation Sans", "Liberation Serif", "ARIAL", "David CLM"};
    for (int n = 1; n <= object_count; ++n) {
        // Odd objects go to the right column at 6000 and even ones to the left at 400. The integer
        // division below gives each pair one row: 1 and 2 start at 300, 13 and 14 at 13500, which
        // ends at 15600 on a page 16838 high.
        const double left = 400 + (n % 2) * 5600;
        const double top = 300 + ((n - 1) / 2) * 2200;
        const double width = 5200;
        const double height = 2100;
        std::string object = "<object num='" + std::to_string(n) + "' objtype='text'><objdim left='" +
                             std::to_string(int(left)) + "' top='" + std::to_string(int(top)) + "' width='" +
                             std::to_string(int(width)) + "' height='" + std::to_string(int(height)) +
                             "'/><pisca texttop='0' linespc='18'/>";
        double offset = 0;
        for (int line = 0; line < lines_per_object; ++line) {
            // Runs from 0 to 41 over the whole cover and drives the choice of width and face.
            const int index = (n - 1) * lines_per_object + line;
            const bool headline = line == 0 && n <= 6;
            // Headlines get 76 to 96 points; other lines get 14, 16 or 18 by their place in the
            // object.
            const double size = headline ? 72 + 4 * n : 14 + 2 * line;
            const bool narrow = index % 2 == 0;
            // The headline test comes first, so even indexes 0, 6 and 12 still get headline words.
            // That leaves 6 headlines, 18 long lines and 18 short ones.
            const QString words = headline ? QStringLiteral("HEADLINE %1 NEWS").arg(n)
                                  : narrow ? QStringLiteral("A line of %1 that runs far too long for its own box, "
                                                            "so it has to be narrowed to fit")
                                                 .arg(index)
                                           : QStringLiteral("A short line %1").arg(index);
            const QString face = faces[index % 4];
            object += "<shura fontcolor='2830387' font='" + face.toStdString() + "' fontsize='" +
                      std::to_string(int(size)) + "' fstyle='bold' charset='0' align='left' angel='0'/>";
            cover.store_xml += "<text obj='" + std::to_string(n) + "'>" + words.toStdString() + "</text>";
            // Repeats the values of the shura element above for direct drawing, with weight 700
            // standing for its bold style.
            cover.lines.push_back(
                BenchLine{n, left, top, width, height, StringStyle{2830387, {face, size, 700, false, 0}}, offset, words});
            // The factor 18 matches linespc in the template. In object 1 the 76-point headline
            // puts the second line at 1368, and its 16 points put the third at 1656.
            offset += round_half_even(18 * size);
        }
        cover.template_xml += object + "</object>";
    }
    cover.template_xml += "</objects></template>";
    cover.store_xml += "</girsa></bench></data>";
    return cover;
}

// Sorts its own copy, so the caller's order stays; the list must not be empty. With 101 runs it
// returns the element at index 50.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// draw_string takes its box from the context, so this has to run before each call. The width is
// passed separately so that the floor can widen it.
void place(RenderContext& context, const BenchLine& line, double box_width)
{
    context.state.box = Box{line.box_left, line.box_top, box_width, line.box_height};
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, as Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const Cover cover = make_cover();
    AppState app;
    load_xml_string(app.template_doc, cover.template_xml, false);
    load_xml_string(app.textdata_doc, cover.store_xml, true);
    app.paper_align = "ltr";
    ValueCoverHost host;
    host.template_id_value = "bench";
    host.hit_area_flag_is_empty = false;
    Surface surface;
    RenderContext context{app, surface, host};

    std::vector<int> attempts;
    for (const BenchLine& line : cover.lines) {
        place(context, line, line.box_width);
        // The returned number is taken as the fitting attempts for the line; above 1 counts as
        // narrowed in the report.
        attempts.push_back(draw_string(context, line.style, line.offset, line.words, "left", 0));
    }
    // Sorted so that the report can read the median from the middle and the maximum from the end.
    std::sort(attempts.begin(), attempts.end());

    // The floor: every line once in its natural font, as if it always fitted.
    const auto draw_unfitted = [&](bool (*wanted)(const BenchLine&)) {
        for (const BenchLine& line : cover.lines)
            if (wanted(line)) {
                // A width of 1e9 against the real 5200 leaves no line too wide.
                place(context, line, 1e9);
                draw_string(context, line.style, line.offset, line.words, "left", 0);
            }
    };
    const auto every_line = [](const BenchLine&) { return true; };
    // Separates the six headlines, which start at 76 points, from the rest, which stop at 18.
    const auto headline = [](const BenchLine& line) { return line.style.font.size_points >= 72; };
    // Renders and floors alternate, so that load from elsewhere hits both alike.
    std::vector<double> render_times;
    std::vector<double> floor_times;
    for (int run = 0; run < runs; ++run) {
        render_times.push_back(bench::median_ms(1, [&] { render_cover(context); }));
        floor_times.push_back(bench::median_ms(1, [&] { draw_unfitted(every_line); }));
    }
    const double first_render_ms = render_times.front();  // headline images not yet made
    const double render_ms = median(render_times);
    const double floor_ms = median(floor_times);
    const double headlines_ms = bench::median_ms(runs, [&] { draw_unfitted(headline); });

    bench::report("text_render_median", render_ms, "ms");
    bench::report("text_first_render", first_render_ms, "ms");
    bench::report("text_lines", double(cover.lines.size()), "lines");
    bench::report("text_lines_narrowed", double(std::count_if(attempts.begin(), attempts.end(),
                                                              [](int tried) { return tried > 1; })),
                  "lines");
    // With 42 lines this is index 21, the upper of the two middle values.
    bench::report("text_fitting_attempts_median", attempts[attempts.size() / 2], "attempts");
    bench::report("text_fitting_attempts_max", attempts.back(), "attempts");
    bench::report("text_floor_median", floor_ms, "ms");
    // A render of 12 ms over a floor of 8 ms would give 1.5.
    bench::report("text_render_over_floor", render_ms / floor_ms, "x");
    bench::report("text_headlines_unfitted_median", headlines_ms, "ms");
    return 0;
}
