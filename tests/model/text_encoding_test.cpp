#include "model/text_encoding.h"

#include <gtest/gtest.h>

namespace tarvelo::test {
namespace {

TEST(TextEncoding, AWindows1255TextKeepsTheLetterItEndsWith)
{
    QString error;
    // The converter holds a letter back to see whether a point follows.
    EXPECT_EQ(convert_to_utf8("\xE9", "windows-1255", error), std::optional<std::string>("\u05D9"));
    EXPECT_FALSE(convert_to_utf8("x", "no-such-encoding", error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace tarvelo::test
