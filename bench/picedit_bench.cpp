// The picture editor on a 24-megapixel photo: opening to the first painted
// preview (against the decoder alone), zoom and scroll steps, adjustments from the click to the painted
// preview, the commit, and the memory it takes.
#include "bench_timer.h"
#include "pictureeditor/picedit.h"
#include "platform/scripted_dialogs.h"
#include "widgets/picture_boxes.h"
#include "widgets/tag.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScrollBar>
#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

class BenchHost : public tarvelo::PictureEditorHost {
public:
    explicit BenchHost(QString folder) : folder_(std::move(folder)) {}
    pugi::xml_node current_version() override { return {}; }
    void mark_edited() override {}
    void viewpic() override {}
    QString temppic_folder() override { return folder_; }

private:
    QString folder_;
};

// Soft light, shapes and fine grain, so the JPEG is as costly to decode as a camera's.
QImage camera_photo(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(60, 110, 190));
    sky.setColorAt(1, QColor(240, 220, 170));
    painter.fillRect(photo.rect(), sky);
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 400; ++i) {
        const QPointF centre(next() % width, next() % height);
        QRadialGradient blob(centre, 50 + next() % 400);
        blob.setColorAt(0, QColor::fromRgb(next() | 0xff000000u));
        blob.setColorAt(1, Qt::transparent);
        painter.setBrush(blob);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(centre, 450.0, 450.0);
    }
    painter.end();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = static_cast<int>(next() >> 28) - 8;
            line[x] = qRgb(std::clamp(qRed(line[x]) + grain, 0, 255), std::clamp(qGreen(line[x]) + grain, 0, 255),
                           std::clamp(qBlue(line[x]) + grain, 0, 255));
        }
    }
    return photo;
}

long status_kilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size()));
    }
    return 0;
}

// Counts the paints of a widget on screen.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the preview has been painted once more.
void until_painted(const tarvelo::PicEdit& editor, PaintCounter& counter)
{
    const int before = counter.paints;
    while (counter.paints == before || editor.framed_picture().isNull())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double ms_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString source = folder.filePath("camera.jpg");
    camera_photo(6000, 4000).save(source, "jpeg", 90);
    const double decoded_mb = 6000.0 * 4000 * 4 / (1024 * 1024);

    tarvelo::AppState app;
    // The size of the weekly cover's main picture: 794 x 871 pixels.
    app.template_doc.load_string("<template><objects><object num=\"1\" objtype=\"picture\"><objdim left=\"0\" "
                                 "top=\"0\" width=\"11906\" height=\"13070\"/></object></objects></template>");
    BenchHost host(folder.path());

    // The peak from here on only: the photo made above is gone.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long start_kb = status_kilobytes("VmRSS:");

    tarvelo::ScriptedDialogs answers;
    tarvelo::ScopedDialogs scoped(answers);
    PaintCounter counter;
    std::unique_ptr<tarvelo::PicEdit> opened;
    std::vector<double> opens;
    for (int run = 0; run < 7; ++run) {
        opened.reset();  // its worker done before the clock starts
        const auto started = std::chrono::steady_clock::now();
        opened = std::make_unique<tarvelo::PicEdit>(app, host, nullptr);
        opened->orginal()->installEventFilter(&counter);
        tarvelo::set_tag(opened.get(), "1");
        tarvelo::set_tag(opened->orginal(), source);
        opened->show();
        until_painted(*opened, counter);
        opens.push_back(ms_since(started));
    }
    tarvelo::bench::report("picedit_open", tarvelo::bench::median(opens), "ms");
    // The yardsticks: the decoder alone, at the first paint's eighth, the
    // object's quarter and whole.
    for (const auto& [reduction, name] : {std::pair{8, "eighth"}, std::pair{4, "quarter"}, std::pair{1, "whole"}}) {
        const double decoding = tarvelo::bench::median_ms(5, [&] {
            tarvelo::ImageComponent decoded;
            (void)decoded.LoadFile(source, reduction);
        });
        tarvelo::bench::report((std::string("picedit_decode_") + name).c_str(), decoding, "ms");
        if (reduction == 4)
            tarvelo::bench::report("picedit_open_per_quarter_decode", tarvelo::bench::median(opens) / decoding, "x");
    }
    tarvelo::PicEdit& editor = *opened;

    auto* zoom = editor.findChild<QScrollBar*>("zoom");
    auto* scrollh = editor.findChild<QScrollBar*>("scrollh");
    auto* scrollv = editor.findChild<QScrollBar*>("scrollv");
    int step = 0;
    tarvelo::bench::report("picedit_zoom_scroll_step", tarvelo::bench::median_ms(50, [&] {
        // Zoom in and out over the bar's travel, moving the window between zooms.
        QScrollBar* bar = step % 3 == 0 ? zoom : step % 3 == 1 ? scrollh : scrollv;
        const int span = bar->maximum() - bar->minimum();
        // As the user drags the thumb there.
        bar->setSliderPosition(bar->minimum() + span * ((step * 7) % 11) / 10);
        ++step;
    }), "ms");

    // The brightness, contrast, tint and edges buttons in turns, from the click to the painted preview.
    const char* keys[] = {"morebright", "morecont", "sepia", "EdgeDetect"};
    std::map<std::string, std::vector<double>> by_key;
    std::vector<double> steps;
    for (int round = 0; round < 5; ++round) {
        for (const char* key : keys) {
            answers.colour_answers = {0x3C6EA0};
            auto* action = editor.findChild<QAction*>(key);
            const auto clicked = std::chrono::steady_clock::now();
            action->trigger();
            until_painted(editor, counter);
            steps.push_back(ms_since(clicked));
            by_key[key].push_back(steps.back());
        }
    }
    tarvelo::bench::report("picedit_adjust_step", tarvelo::bench::median(steps), "ms");
    for (const char* key : keys)
        tarvelo::bench::report((std::string("picedit_adjust_step_") + key).c_str(), tarvelo::bench::median(by_key[key]),
                               "ms");

    // The commit waits for the full photo to take the twenty adjustments.
    auto started = std::chrono::steady_clock::now();
    editor.findChild<QPushButton*>("putpic")->click();
    tarvelo::bench::report("picedit_commit", ms_since(started), "ms");

    const double peak_mb = (status_kilobytes("VmHWM:") - start_kb) / 1024.0;
    tarvelo::bench::report("picedit_peak_memory", peak_mb, "MB");
    tarvelo::bench::report("picedit_peak_memory_per_decoded_picture", peak_mb / decoded_mb, "x");
    return QFile::exists(folder.filePath("camera.jpg")) ? 0 : 1;
}
