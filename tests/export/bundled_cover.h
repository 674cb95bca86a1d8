#pragma once
// A bundled template drawn as the window draws it, with the store the
// program starts with.
#include "model/document_store.h"
#include "model/template_file.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <gtest/gtest.h>

namespace tarvelo::test {

struct BundledCover {
    AppState app;
    ValueCoverHost host;
    Surface surface;

    explicit BundledCover(const QString& name)
    {
        app.program_folder = qEnvironmentVariable("TARVELO_PROGRAM_DIR");
        app.edition = EditionSettings::load(app.program_folder);
        EXPECT_TRUE(load_template(app.template_doc, app.program_folder + "/templates/" + name + ".xml").ok);
        app.paper_align = template_paper_align(app.template_doc);
        host.template_id_value = template_id(app.template_doc);
        host.title = "Tarvelo";
        host.folder = app.program_folder;
        EXPECT_TRUE(load_store(app, host.template_id_value).ok);
        draw();
    }

    // As the window does: the hit areas are made by the first drawing only.
    void draw()
    {
        RenderContext context{app, surface, host};
        render_cover(context);
        host.hit_area_flag_is_empty = false;
    }
};

}  // namespace tarvelo::test
