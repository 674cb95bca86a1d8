#pragma once
// A text editor opened on an object of a template written for the case,
// over a store version in memory, with scripted dialogs and a host that
// counts its calls.
#include "platform/scripted_dialogs.h"
#include "texteditor/line_box.h"
#include "texteditor/txtedit.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace tarvelo::test {

struct RecordingHost : TextEditorHost {
    std::optional<int32_t> cover_colour = 0xFFFFFF;
    QPoint sampled_at;
    int marks = 0;
    int redraws = 0;
    std::vector<std::string> calls;

    std::optional<int32_t> cover_colour_at(QPoint twips) override
    {
        sampled_at = twips;
        return cover_colour;
    }
    void mark_edited() override { ++marks, calls.push_back("mark_edited"); }
    void viewpic() override { ++redraws, calls.push_back("viewpic"); }
    // Each version shown while typing, as its text.
    std::vector<std::string> previews;
    void show_preview(pugi::xml_node version) override
    {
        std::ostringstream text;
        version.print(text, "", pugi::format_raw);
        previews.push_back(text.str());
    }
};

// The pieces of a one-object template; `shuras` are the object's line elements.
struct TemplateSpec {
    std::string align = "rtl";
    std::string coloredit = "true";
    std::string objdim = R"(left="1000" top="1000" width="4000" height="2000")";
    std::string shuras;
};
std::string template_xml(const TemplateSpec& spec);

// `text` elements of object 1 for one version.
std::string text_line(const std::string& attributes, const std::string& words);

class TxtEditTest : public ::testing::Test {
public:
    // The template and the version content of object 1.
    void load(const TemplateSpec& spec, const std::string& version_lines);
    // Opens the editor on object 1 and shows it.
    TxtEdit& open();
    std::string store_text() const;

    LineBox& line(int i) const { return *editor->txtwrit().at(i); }
    QCheckBox& tick(int i) const { return *editor->findChildren<QCheckBox*>("Checkk").at(i); }
    QLabel& marker(int i) const { return *editor->findChildren<QLabel*>("ALLI").at(i); }
    template <typename Control>
    Control* control(const char* name) const { return editor->findChild<Control*>(name); }
    QAction* button(const char* key) const;
    pugi::xml_node version_line(int i) const;

    AppState app;
    RecordingHost host;
    ScriptedDialogs answers;
    ScopedDialogs scoped{answers};
    std::unique_ptr<TxtEdit> editor;
};

}  // namespace tarvelo::test
