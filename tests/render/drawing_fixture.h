#pragma once
// One template object drawn on its own onto a small surface.
#include "model/xml_file.h"
#include "render/render_context.h"
#include "render/value_cover_host.h"

#include <gtest/gtest.h>
#include <string>

namespace tarvelo::test {

struct DrawingFixture : ::testing::Test {
    AppState app;
    ValueCoverHost host;
    Surface surface;
    RenderContext context{app, surface, host};

    // Paper of width x height twips, cleared to the paper colour.
    void paper(int width, int height, bool right_to_left = false)
    {
        surface.set_width_twips(width);
        surface.set_height_twips(height);
        surface.clear();
        surface.right_to_left = right_to_left;
    }

    // Loads `object_xml` as the only object of the template and sets the
    // render state from its objdim, as the driver does.
    void object(const std::string& object_xml)
    {
        load_xml_string(app.template_doc, "<template><objects>" + object_xml + "</objects></template>", false);
        RenderState& state = context.state;
        state.current_object = app.template_doc.child("template").child("objects").first_child();
        state.object_num = static_cast<int16_t>(state.current_object.attribute("num").as_int());
        const pugi::xml_node dim = state.current_object.child("objdim");
        state.box = Box{dim.attribute("left").as_double(), dim.attribute("top").as_double(),
                        dim.attribute("width").as_double(), dim.attribute("height").as_double()};
    }

    QColor pixel(int x, int y) const { return surface.image().pixelColor(x, y); }
};

}  // namespace tarvelo::test
