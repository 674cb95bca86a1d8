#include "imaging/artwork_size.h"

#include <gtest/gtest.h>

using namespace tarvelo;

// Only a size within the picture's pixels is taken: any other entry would
// enlarge the picture past what it holds, or claim memory for nothing.
TEST(ArtworkSize, IsTheEntrysSizeWithinThePictureElseItsPixelSize)
{
    const struct {
        const char* entry;  // nullptr: none
        QSize size;
    } cases[] = {{nullptr, {9, 6}}, {"3x2", {3, 2}},   {"9x6", {9, 6}},  {"10x2", {9, 6}},
                 {"0x2", {9, 6}},   {"-3x2", {9, 6}}, {"3x2 ", {9, 6}}, {"3*2", {9, 6}}};
    for (const auto& c : cases) {
        QImage picture(9, 6, QImage::Format_RGB32);
        if (c.entry)
            picture.setText(artwork_screen_size_key, c.entry);
        EXPECT_EQ(artwork_screen_size(picture), c.size) << (c.entry ? c.entry : "none");
    }
    QImage picture(9, 6, QImage::Format_RGB32);
    set_artwork_screen_size(picture, QSize(3, 2));
    EXPECT_EQ(artwork_screen_size(picture), QSize(3, 2));
}
