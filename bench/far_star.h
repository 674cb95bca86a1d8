#pragma once
// One star whose inner corners lie millions of pixels off the paper, drawn
// as tarvelo-render draws it: the time must follow the paper, not the star.
#include "bench_timer.h"
#include "model/document_store.h"
#include "model/xml_file.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <QString>

namespace tarvelo::bench {

inline double far_star_ms(const QString& program_folder)
{
    AppState app;
    load_xml_string(app.template_doc,
                    "<template id='star'><paper><align>ltr</align></paper><dimension width='11906' height='16838'/>"
                    "<objects><object num='1' objtype='polygon'><objdim left='4000' top='6000' width='3000' "
                    "height='3000'/><polyparam pinot='5' size='-32768'/><fillcolor>255</fillcolor></object>"
                    "</objects></template>",
                    false);
    ValueCoverHost host;
    host.template_id_value = "star";
    host.title = "Tarvelo";
    host.folder = program_folder;
    app.edition = EditionSettings::load(program_folder);
    return median_ms(5, [&] {
        load_store(app, "star");
        Surface surface;
        RenderContext context{app, surface, host};
        render_cover(context);
    });
}

}  // namespace tarvelo::bench
