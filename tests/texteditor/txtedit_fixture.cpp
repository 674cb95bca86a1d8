/*
 * Writes small template and store documents as strings, parses them into the AppState of the test
 * and opens a TxtEdit over them. load() has to come before open(), and the lookup of buttons needs
 * the open editor. current_version is a node inside textdata_doc, so store_text() shows what was
 * changed through it.
 */
#include "txtedit_fixture.h"

#include "widgets/tag.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <sstream>

namespace tarvelo::test {

std::string template_xml(const TemplateSpec& spec)
{
    return "<template id=\"case\"><paper><align>" + spec.align + "</align></paper>"
           "<dimension width=\"6000\" height=\"6000\"/><coloredit>" + spec.coloredit + "</coloredit><objects>"
           "<object num=\"1\" objtype=\"text\"><objdim " + spec.objdim + "/><pisca texttop=\"0\" linespc=\"20\"/>" +
           spec.shuras + "</object></objects></template>";
}

std::string text_line(const std::string& attributes, const std::string& words)
{
    return "<text obj=\"1\" " + attributes + ">" + words + "</text>";
}

void TxtEditTest::load(const TemplateSpec& spec, const std::string& version_lines)
{
    ASSERT_TRUE(app.template_doc.load_string(template_xml(spec).c_str()));
    app.paper_align = spec.align;
    const std::string store = "<textdata><case><girsa>" + version_lines + "</girsa></case></textdata>";
    // pugixml drops text made only of white space by default; the extra flag keeps it, so a line
    // of blanks survives loading.
    ASSERT_TRUE(app.textdata_doc.load_string(store.c_str(), pugi::parse_default | pugi::parse_ws_pcdata));
    app.current_version = app.textdata_doc.select_node("//girsa").node();
}

TxtEdit& TxtEditTest::open()
{
    editor = std::make_unique<TxtEdit>(app, host, nullptr);
    set_tag(editor->updatetxt(), "0");
    editor->show();
    // Focus tests depend on this: a widget gets keyboard focus only in the active window.
    QApplication::setActiveWindow(editor.get());
    return *editor;
}

std::string TxtEditTest::store_text() const
{
    std::ostringstream text;
    app.textdata_doc.save(text, "", pugi::format_raw);
    return text.str();
}

QAction* TxtEditTest::button(const char* key) const
{
    return editor->findChild<QAction*>(key);
}

pugi::xml_node TxtEditTest::version_line(int i) const
{
    return app.current_version.select_nodes("text[@obj='1']")[i].node();
}

}  // namespace tarvelo::test
