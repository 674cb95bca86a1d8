#include "mainwindow/window_placement.h"

#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

TEST(PlaceBeside, RightOfWhatStaysInSightElseLeftElseNowhere)
{
    const QRect screen(0, 0, 1280, 900);
    struct Case {
        QRect keep;
        QSize size;
        int top;
        std::optional<QPoint> at;
    };
    const Case cases[] = {
        {{80, 10, 450, 580}, {610, 450}, 0, QPoint(538, 0)},
        {{700, 10, 450, 580}, {610, 450}, 40, QPoint(82, 40)},     // no room on the right
        {{80, 10, 450, 580}, {610, 450}, 700, QPoint(538, 450)},   // moved up into the screen
        {{300, 0, 600, 900}, {610, 450}, 0, std::nullopt},         // no room on either side
        {{80, 10, 450, 580}, {610, 950}, 0, std::nullopt},         // higher than the screen
        {{80, 10, 450, 580}, {742, 450}, 0, QPoint(538, 0)},       // up to the screen's last column
        {{80, 10, 450, 580}, {743, 450}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep.x());
        EXPECT_EQ(place_beside(c.keep, c.size, screen, c.top), c.at);
    }
}

}  // namespace
}  // namespace tarvelo::test
