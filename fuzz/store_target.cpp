// A store file, loaded for a template and changed as the version commands
// change it (a version drawn into, copied as a new one, one deleted), then
// saved: what was saved must load again.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "model/document_store.h"
#include "model/version_content.h"

#include <QDir>

namespace tarvelo::fuzz {

int store_target(const uint8_t* data, size_t size)
{
    AppState app;
    app.textdata_path = input_file("textdata.xml", data, size);
    // The first entry's name is the template id a user would have.
    pugi::xml_document peek;
    std::string id = "t";
    if (peek.load_buffer(data, size) && peek.child("data").first_child().type() == pugi::node_element)
        id = peek.child("data").first_child().name();
    if (!load_store(app, id).ok)
        return 0;

    pugi::xml_node entry = select_template_entry(app.textdata_doc, id);
    const int versions = static_cast<int>(select_versions(app.textdata_doc, id).size());
    if (pugi::xml_node version = select_version(app.textdata_doc, id, 1)) {
        VersionContent content(version);
        content.ensure_text_lines(1, 3);
        content.ensure_picture(2);
        ensure_cotarcolor(version, 3, 255);
        for (pugi::xml_node line : content.text_lines(1))
            line.text().set("words\r\nmore");
        entry.append_copy(version);
    }
    if (versions > 1)
        entry.remove_child(select_version(app.textdata_doc, id, versions));

    app.textdata_path = QDir(scratch_folder()).filePath("saved.xml");
    app.textdata_unreadable = false;
    if (!save_store(app).ok)
        return 0;
    AppState reread;
    reread.textdata_path = app.textdata_path;
    require(load_store(reread, id).ok && !reread.textdata_unreadable, "a saved store loads again");
    return 0;
}

}  // namespace tarvelo::fuzz
