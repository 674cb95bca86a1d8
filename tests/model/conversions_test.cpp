/*
 * Pins down how text from the files becomes numbers and booleans. Text that cannot be converted,
 * or a value out of range, gives an empty optional rather than a default or a cut-off number.
 */
#include "model/conversions.h"

#include <gtest/gtest.h>

using namespace tarvelo;

// The range is checked after rounding: "32767.5" rounds to 32768 and is refused. Hex is read as a
// 16-bit pattern, so "&hffff" is -1 while "&H10000" no longer fits.
TEST(Conversions, Int16RoundsHalvesToEvenAndRefusesOverflow)
{
    const struct {
        const char* text;
        std::optional<int16_t> expected;
    } cases[] = {
        {"2.5", 2},     {"3.5", 4},       {"-2.5", -2},     {" 12 ", 12},  {"+7", 7},
        {"32767", 32767}, {"32767.5", std::nullopt}, {"32768", std::nullopt}, {"-32768", -32768},
        {"&HFF", 255},  {"&hffff", -1},   {"&H10000", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"1e3", 1000}, {"nan", std::nullopt}, {"12px", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(to_int16(c.text), c.expected) << c.text;
}

TEST(Conversions, Int32TakesHexColoursAndSystemColours)
{
    EXPECT_EQ(to_int32("14870771"), 14870771);
    EXPECT_EQ(to_int32("&HFFFFFF"), 16777215);
    // The top bit is set, so the 32-bit pattern is a negative number, not an overflow.
    EXPECT_EQ(to_int32("&H80000005"), static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(to_int32("2147483647"), 2147483647);
    EXPECT_EQ(to_int32("2147483648"), std::nullopt);
    EXPECT_EQ(to_int32("0.5"), 0);
    EXPECT_EQ(to_int32("1.5"), 2);
}

TEST(Conversions, BooleansAcceptWordsInAnyCaseAndNumbers)
{
    EXPECT_EQ(to_bool("TRUE"), true);
    EXPECT_EQ(to_bool("False"), false);
    EXPECT_EQ(to_bool("0"), false);
    EXPECT_EQ(to_bool("-1"), true);
    EXPECT_EQ(to_bool("yes"), std::nullopt);
    EXPECT_EQ(to_bool(""), std::nullopt);
}

TEST(Conversions, SingleAndDoublePrecision)
{
    EXPECT_EQ(to_double("11906.25"), 11906.25);
    EXPECT_EQ(to_double("&H10"), 16.0);
    // The decimal sign is a point whatever the locale.
    EXPECT_EQ(to_double("1,5"), std::nullopt);
    EXPECT_EQ(to_single("0.1"), 0.1f);
    // Above the largest float, about 3.4e38, though a double still holds it.
    EXPECT_EQ(to_single("1e39"), std::nullopt);
    EXPECT_EQ(to_double("1e39"), 1e39);
}

TEST(Conversions, RoundHalfEven)
{
    EXPECT_EQ(round_half_even(0.5), 0);
    EXPECT_EQ(round_half_even(1.5), 2);
    EXPECT_EQ(round_half_even(-0.5), 0);
    EXPECT_EQ(round_half_even(-1.5), -2);
    EXPECT_EQ(round_half_even(2.4999), 2);
    EXPECT_EQ(round_to_int16(500.5), 500);
    EXPECT_EQ(round_to_int16(40000), std::nullopt);
}
