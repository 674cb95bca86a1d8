#pragma once
// An output window with a canvas of a chosen size in one colour, and the
// dialogs scripted.
#include "output/picform.h"
#include "platform/scripted_dialogs.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvelo::test {

struct OutputWindowFixture : ::testing::Test {
    QTemporaryDir folder;
    AppState app;
    ScriptedDialogs scripted;
    ScopedDialogs scoped{scripted};
    PicForm form{app, nullptr};

    // Twips; the canvas is painted plain red.
    void draw_canvas(int width_twips, int height_twips, QColor colour = Qt::red)
    {
        Surface& canvas = form.pic_surface();
        ASSERT_TRUE(canvas.set_width_twips(width_twips));
        ASSERT_TRUE(canvas.set_height_twips(height_twips));
        canvas.clear();
        canvas.image().fill(colour);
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
