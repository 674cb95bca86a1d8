/*
 * Checks that a surface is scaled to fit inside a box with its proportions kept.
 */
#include "render/fit_to_box.h"

#include <gtest/gtest.h>

using namespace tarvelo;

TEST(FitToBox, TouchesTwoSidesAndCentresBetweenTheOthers)
{
    const FittedBox tall = fit_to_box(100, 100, QSizeF(50, 100));
    EXPECT_DOUBLE_EQ(tall.h, 100);
    EXPECT_DOUBLE_EQ(tall.w, 50);
    EXPECT_DOUBLE_EQ(tall.x, 25);
    EXPECT_DOUBLE_EQ(tall.y, 0);

    const FittedBox wide = fit_to_box(100, 100, QSizeF(200, 100));
    EXPECT_DOUBLE_EQ(wide.w, 100);
    EXPECT_DOUBLE_EQ(wide.h, 50);
    EXPECT_DOUBLE_EQ(wide.y, 25);

    // The box's height comes before its width: 10 x 20 grows 15 times to 150 x 300.
    const FittedBox same = fit_to_box(300, 150, QSizeF(10, 20));
    EXPECT_DOUBLE_EQ(same.w, 150);
    EXPECT_DOUBLE_EQ(same.h, 300);
    EXPECT_DOUBLE_EQ(same.x, 0);
    EXPECT_DOUBLE_EQ(same.y, 0);
}

TEST(FitToBox, EmptySurfaceFitsNothing)
{
    // Dividing by the zero size would give NaN, which fails these comparisons.
    const FittedBox none = fit_to_box(100, 100, QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(none.w, 0);
    EXPECT_DOUBLE_EQ(none.h, 0);
}
