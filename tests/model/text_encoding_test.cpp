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

TEST(TextEncoding, AUtf8PrefixNeverEndsInHalfACharacter)
{
    struct Case {
        const char* text;
        qsizetype max_units;
        QString prefix;
    };
    const Case cases[] = {
        {"headline", 4, "head"},
        {"head", 31, "head"},
        {"שלום עולם", 4, QStringLiteral("שלום")},
        {"ab\xF0\x9F\x98\x80" "cd", 3, "ab"},  // no lone half of the emoji
        {"ab\xF0\x9F\x98\x80" "cd", 4, QStringLiteral("ab\U0001F600")},
        {"", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tarvelo::utf8_prefix(c.text, c.max_units), c.prefix) << c.text << " " << c.max_units;
}
