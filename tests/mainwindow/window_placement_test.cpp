#include "mainwindow/window_placement.h"

#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

TEST(PlaceBeside, RightElseLeftElseBelowElseAboveWhatStaysInSight)
{
    const QRect screen(0, 0, 1280, 900);
    struct Case {
        QRect keep;
        QSize size;
        QPoint top_left;
        std::optional<QPoint> at;
    };
    const Case cases[] = {
        {{80, 10, 450, 580}, {610, 450}, {0, 0}, QPoint(538, 0)},
        {{80, 10, 450, 580}, {742, 450}, {0, 0}, QPoint(538, 0)},     // up to the screen's last column
        {{700, 10, 450, 580}, {610, 450}, {0, 40}, QPoint(82, 40)},   // no room on the right
        {{80, 10, 450, 580}, {610, 450}, {0, 700}, QPoint(538, 450)}, // moved up into the screen
        {{300, 100, 600, 200}, {915, 500}, {0, 0}, QPoint(0, 308)},   // below, as far left as asked
        {{300, 500, 600, 200}, {915, 450}, {600, 0}, QPoint(365, 42)}, // above, moved in from the right
        {{300, 300, 600, 300}, {915, 450}, {0, 0}, std::nullopt},      // no room on any side
        {{80, 10, 450, 580}, {610, 950}, {0, 0}, std::nullopt},        // higher than the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keep.x() << "," << c.keep.y() << " " << c.size.width());
        EXPECT_EQ(place_beside(c.keep, c.size, screen, c.top_left), c.at);
    }
}

TEST(PlaceAwayFrom, TheScreenEdgeFartherFromWhatStaysInSight)
{
    const QRect screen(0, 0, 1920, 1080);
    EXPECT_EQ(place_away_from({800, 760, 700, 100}, {1420, 760}, screen, 250), QPoint(250, 0));
    EXPECT_EQ(place_away_from({800, 100, 700, 100}, {1420, 760}, screen, 250), QPoint(250, 320));
    EXPECT_EQ(place_away_from({800, 100, 700, 100}, {1420, 760}, screen, 900), QPoint(500, 320));
}

}  // namespace
}  // namespace tarvelo::test
