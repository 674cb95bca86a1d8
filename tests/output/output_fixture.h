#pragma once
// An output window with a canvas of a chosen size in one colour, and the
// dialogs scripted.
#include "imaging/colour.h"
#include "model/xml_file.h"
#include "output/picform.h"
#include "platform/screen.h"
#include "platform/scripted_dialogs.h"
#include "render/render_cover.h"
#include "render/value_cover_host.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo::test {

struct OutputWindowFixture : ::testing::Test {
    QTemporaryDir folder;
    AppState app;
    ScriptedDialogs scripted;
    ScopedDialogs scoped{scripted};
    ValueCoverHost host;
    // The window is designed 806.7 pixels wide; on a screen just that wide
    // it keeps its design size (a viewport of 633 x 550 pixels).
    ScopedScreenSize screen{QSize(807, 600)};
    PicForm form{app, host, nullptr};

    // The settings the window remembers its saves in go to the test's folder.
    void SetUp() override { app.appdata_dir = folder.path(); }

    // Twips; the canvas is painted plain red.
    void draw_canvas(int width_twips, int height_twips, QColor colour = Qt::red)
    {
        Surface& canvas = form.pic_surface();
        ASSERT_TRUE(canvas.set_width_twips(width_twips));
        ASSERT_TRUE(canvas.set_height_twips(height_twips));
        canvas.clear();
        canvas.image().fill(colour);
    }

    // Twips; a real cover whose paper is one rectangle of the colour, drawn
    // as the window draws it, so printing and finer files can draw it again.
    void draw_cover(int width_twips, int height_twips, QColor colour = Qt::red)
    {
        const QString xml = QStringLiteral(
                                "<template id='plain'><dimension width='%1' height='%2'/><objects>"
                                "<object num='1' objtype='malben'><objdim left='0' top='0' width='%1' height='%2'/>"
                                "<style fillcolor='%3' fillstyle='0' borderwidth='1'/></object></objects></template>")
                                .arg(width_twips)
                                .arg(height_twips)
                                .arg(colour_value(colour));
        ASSERT_TRUE(load_xml_string(app.template_doc, xml.toStdString(), false).ok);
        host.template_id_value = "plain";
        host.hit_area_flag_is_empty = false;
        RenderContext context{app, form.pic_surface(), host};
        render_cover(context);
    }

    template <typename Widget>
    Widget& control(const char* name)
    {
        auto* widget = form.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
};

}  // namespace tarvelo::test
