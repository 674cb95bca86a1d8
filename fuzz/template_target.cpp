// A template file, loaded and drawn with a fresh version as tarvelo-render
// draws it, then drawn again over the content the first drawing created.
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "model/document_store.h"
#include "model/edition_settings.h"
#include "model/template_file.h"
#include "render/pictures.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

namespace tarvelo::fuzz {

int template_target(const uint8_t* data, size_t size)
{
    AppState app;
    app.program_folder = program_folder();
    app.appdata_dir = scratch_folder();
    app.edition = EditionSettings::load(app.program_folder);
    if (!load_template(app.template_doc, input_file("template.xml", data, size)).ok)
        return 0;
    app.paper_align = template_paper_align(app.template_doc);
    const std::string id = template_id(app.template_doc);
    if (!load_store(app, id).ok)
        return 0;

    ValueCoverHost host;
    host.template_id_value = id;
    host.title = "Tarvelo";
    host.folder = app.program_folder;
    Surface surface;
    RenderContext context{app, surface, host};
    render_cover(context);
    host.hit_area_flag_is_empty = false;
    render_cover(context);
    return 0;
}

}  // namespace tarvelo::fuzz
