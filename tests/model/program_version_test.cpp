/*
 * Checks the short version text: 2.00.0007 gives 2.07, as 00 shrinks to 0 and 0007 to 7, and
 * missing parts count as 0.
 */
#include "model/program_version.h"

#include <gtest/gtest.h>
#include <utility>

using namespace tarvelo;

TEST(CaptionVersion, JoinsMinorAndRevisionWithoutLeadingZeros)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2.00.0007", "2.07"}, {"1.0.1", "1.01"}, {"3.12.40", "3.1240"}, {"4", "4.00"}};
    for (const auto& [version, suffix] : cases)
        EXPECT_EQ(caption_version(version), suffix) << version;
}
