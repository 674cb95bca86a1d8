// The text editor on the text object with the most lines of the bundled
// templates: opening it (with the spelling dictionaries loaded), and its
// commit with the preview redrawn; a keystroke on the richest cover (the
// slowest to draw) until the preview that follows it is painted; and a
// keystroke in the ten lines of the matinee cover until the line's
// underlines are painted again.
#include "bench_timer.h"
#include "program_folder.h"
#include "mainwindow/article.h"
#include "mainwindow/template_list.h"
#include "spelling/spell_checker.h"
#include "texteditor/line_box.h"
#include "texteditor/txtedit.h"
#include "widgets/tag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Target {
    int row = -1;
    int object_num = 0;
    std::size_t lines = 0;
};

// Chooses every template in turn and remembers the text object with the most lines.
Target most_lines(tarvelo::Article& window, tarvelo::AppState& app, tarvelo::TemplateList& list)
{
    Target best;
    for (int row = 0; row < list.count(); ++row) {
        list.setCurrentRow(row);
        window.tavnit_Click();
        for (const pugi::xpath_node& object : app.template_doc.select_nodes("//object[@objtype='text']")) {
            const std::size_t lines = object.node().select_nodes("shura").size();
            if (lines > best.lines)
                best = {row, object.node().attribute("num").as_int(), lines};
        }
    }
    return best;
}

// The template that takes longest to draw, and its text object with the most lines.
Target richest(tarvelo::Article& window, tarvelo::AppState& app, tarvelo::TemplateList& list)
{
    Target best;
    double slowest = 0;
    for (int row = 0; row < list.count(); ++row) {
        list.setCurrentRow(row);
        window.tavnit_Click();
        const double drawing = tarvelo::bench::median_ms(9, [&] { window.viewpic(); });
        if (drawing <= slowest)
            continue;
        slowest = drawing;
        best = {row, 0, 0};
        for (const pugi::xpath_node& object : app.template_doc.select_nodes("//object[@objtype='text']")) {
            const std::size_t lines = object.node().select_nodes("shura").size();
            if (lines > best.lines)
                best = {row, object.node().attribute("num").as_int(), lines};
        }
    }
    return best;
}

// The row of the template whose id is `id`.
int row_of(tarvelo::Article& window, tarvelo::AppState& app, tarvelo::TemplateList& list, const char* id)
{
    for (int row = 0; row < list.count(); ++row) {
        list.setCurrentRow(row);
        window.tavnit_Click();
        if (std::strcmp(app.template_doc.document_element().attribute("id").value(), id) == 0)
            return row;
    }
    return 0;
}

// A key typed into the box, then the events it leaves: the queued drawing
// of the cover and the paint of the window.
void type_key(QWidget& box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&box, &release);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir workspace;
    qputenv("appdata", workspace.path().toLocal8Bit());

    tarvelo::AppState app;
    app.program_folder = tarvelo::bench::program_folder();
    tarvelo::Article window(app);
    window.show();
    auto* list = window.findChild<tarvelo::TemplateList*>("tavnit");
    const Target target = most_lines(window, app, *list);
    list->setCurrentRow(target.row);
    window.tavnit_Click();
    std::printf("texteditor_object: %s object %d, %zu lines\n", qPrintable(list->item(target.row)->text()),
                target.object_num, target.lines);

    // Once per run, as the program does.
    tarvelo::SpellChecker& checker = tarvelo::spell_checker(app.appdata_dir);
    tarvelo::bench::report("spell_dictionaries_load", tarvelo::bench::median_ms(1, [&] {
        checker.prepare(tarvelo::latin_dictionary_for(app.interface_lang));
        checker.wait_until_loaded();
    }), "ms");

    const auto open_editor = [&] {
        auto editor = std::make_unique<tarvelo::TxtEdit>(app, window, &window);
        tarvelo::set_tag(editor->updatetxt(), QString::number(target.object_num - 1));
        editor->show();
        return editor;
    };
    tarvelo::bench::report("texteditor_open", tarvelo::bench::median_ms(40, [&] { open_editor(); }), "ms");

    // Each commit closes its editor: a new one is opened, untimed, for every run.
    int edit = 0;
    std::vector<double> times;
    for (int run = 0; run < 40; ++run) {
        auto editor = open_editor();
        editor->txtwrit().front()->setText(QString("Headline %1").arg(++edit));
        times.push_back(tarvelo::bench::median_ms(1, [&] { editor->updatetxt()->click(); }));
    }
    std::sort(times.begin(), times.end());
    tarvelo::bench::report("texteditor_commit_and_redraw", times[times.size() / 2], "ms");

    // Saved into the scratch workspace, so choosing other templates asks nothing.
    window.save_girsa();
    const Target rich = richest(window, app, *list);
    list->setCurrentRow(rich.row);
    window.tavnit_Click();
    std::printf("texteditor_richest_cover: %s object %d, %zu lines\n", qPrintable(list->item(rich.row)->text()),
                rich.object_num, rich.lines);
    auto editor = std::make_unique<tarvelo::TxtEdit>(app, window, &window);
    tarvelo::set_tag(editor->updatetxt(), QString::number(rich.object_num - 1));
    editor->show();
    QWidget& box = *editor->txtwrit().front();
    box.setFocus();
    QCoreApplication::processEvents();
    tarvelo::bench::report("texteditor_keystroke_to_preview", tarvelo::bench::median_ms(60, [&] { type_key(box); }),
                           "ms");
    editor.reset();

    const int matinee = row_of(window, app, *list, "matinee");
    list->setCurrentRow(matinee);
    window.tavnit_Click();
    auto lines = std::make_unique<tarvelo::TxtEdit>(app, window, &window);
    tarvelo::set_tag(lines->updatetxt(), "6");
    lines->show();
    for (tarvelo::LineBox* line : lines->txtwrit())
        line->setText(QStringLiteral("Scientsts bafled by the nigth sky"));
    QCoreApplication::processEvents();
    std::printf("spell_object: matinee object 7, %zu lines\n", lines->txtwrit().size());
    tarvelo::LineBox& typed = *lines->txtwrit().front();
    typed.setFocus();
    typed.end(false);
    QCoreApplication::processEvents();
    std::vector<double> keys;
    for (int run = 0; run < 60; ++run) {
        // A letter, then its deletion: the line stays as long.
        const bool letter = run % 2 == 0;
        QKeyEvent press(QEvent::KeyPress, letter ? Qt::Key_S : Qt::Key_Backspace, Qt::NoModifier,
                        letter ? QStringLiteral("s") : QString());
        keys.push_back(tarvelo::bench::median_ms(1, [&] {
            QCoreApplication::sendEvent(&typed, &press);
            typed.repaint();
        }));
        QCoreApplication::processEvents();
    }
    tarvelo::bench::report("spell_keystroke", tarvelo::bench::median(keys), "ms");
    return 0;
}
