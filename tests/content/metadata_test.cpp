// What the descriptions of the program say it has: the software centre's
// metadata, the package, the manual pages and the start page name the formats
// a cover is saved in and the number of designs that come with it.
#include "bundled_content.h"

#include "export/cover_formats.h"
#include "support/test_files.h"
#include "support/tool_run.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Spells a number as running text does: 14 is "fourteen", 40 is "forty" and 42 is "forty-two". The
// lists are indexed unchecked, so n must be from 0 to 99.
QString number_in_words(int n)
{
    static const QStringList ones = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                                     "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                                     "seventeen", "eighteen", "nineteen"};
    // The two empty entries make the index equal to the tens digit: 42 / 10 is 4, which gives
    // "forty".
    static const QStringList tens = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
                                     "ninety"};
    if (n < 20)
        return ones[n];
    return tens[n / 10] + (n % 10 ? "-" + ones[n % 10] : QString());
}

// The words a reader gets, in one line: markup and manual-page escapes gone.
QString plain(QString text)
{
    text.remove(QRegularExpression("<[^>]*>"));
    // An escaped hyphen becomes a plain one, so "forty\-two" can match "forty-two". Joining the
    // lines at the end lets a phrase be found even where the source breaks it.
    text.replace("\\-", "-");
    text.remove(QRegularExpression("\\\\f[A-Z]|\\\\[,/&]"));
    return text.simplified();
}

QString manual_page(const char* name)
{
    // Unpacks to the standard output and leaves the file as it is. If that fails, the text is
    // empty and the test stops at its check for words.
    const test::ToolRun run = test::run_program(
        "gzip", {"-dc", QStringLiteral(TARVELO_BUILD_DIR "/packaging/man/%1.1.gz").arg(name)});
    EXPECT_EQ(run.exit_code, 0) << name;
    return plain(QString::fromUtf8(run.out));
}

QString package_description()
{
    const QString config = QString::fromUtf8(test::read_file(TARVELO_BUILD_DIR "/CPackConfig.cmake"));
    // The pattern runs to the next double quote and crosses line breaks, so a description of
    // several lines is taken whole.
    const QRegularExpressionMatch match =
        QRegularExpression(R"re(set\(CPACK_PACKAGE_DESCRIPTION "([^"]*)"\))re").match(config);
    EXPECT_TRUE(match.hasMatch());
    return plain(match.captured(1));
}

QString metainfo_description()
{
    const QDir packaging(TARVELO_BUILD_DIR "/packaging");
    const QStringList metainfo = packaging.entryList({"*.metainfo.xml"});
    EXPECT_EQ(metainfo.size(), 1);
    // value(0) gives an empty name when the list is empty, where an index would be out of range.
    const QString xml = QString::fromUtf8(test::read_file(packaging.filePath(metainfo.value(0))));
    return plain(xml.section("<description>", 1).section("</description>", 0, 0));
}

}  // namespace

TEST(Descriptions, NameEveryCoverFormatAndTheNumberOfDesigns)
{
    // Kept with its markup, because the tiles are counted by their class attribute, which plain()
    // removes.
    const QString start_page = QString::fromUtf8(test::read_file(test::program_folder() + "/preload.html"));
    const int designs = static_cast<int>(test::bundled_templates().size());
    struct Text {
        const char* name;
        QString words;
        bool counts_designs;
    };
    const QList<Text> texts = {
        {"the AppStream description", metainfo_description(), true},
        {"the package description", package_description(), true},
        {"tarvelo(1)", manual_page("tarvelo"), true},
        {"tarvelo-render(1)", manual_page("tarvelo-render"), false},
        {"the start page", plain(start_page), true},
    };
    // Captures whatever word or number stands before "cover designs", so "many cover designs" is
    // caught as well and fails the comparison with the real count.
    const QRegularExpression named_count("\\b([a-z]+(?:-[a-z]+)?|\\d+) cover designs\\b",
                                         QRegularExpression::CaseInsensitiveOption);
    for (const Text& text : texts) {
        SCOPED_TRACE(text.name);
        ASSERT_FALSE(text.words.isEmpty());
        for (const CoverFormat& format : cover_formats())
            EXPECT_TRUE(text.words.contains(QRegularExpression("\\b" + format.name + "\\b"))) << format.name.toStdString();
        if (!text.counts_designs)
            continue;
        int named = 0;
        // Each mention has to agree with the count, in words or in digits. The mentions are
        // counted so that a text without one fails too.
        for (auto match = named_count.globalMatch(text.words); match.hasNext(); ++named) {
            const QString count = match.next().captured(1).toLower();
            EXPECT_TRUE(count == number_in_words(designs) || count == QString::number(designs))
                << "names " << count.toStdString() << " cover designs, the program has " << designs;
        }
        EXPECT_GT(named, 0) << "says nowhere how many cover designs there are";
    }
    // One tile for each design.
    EXPECT_EQ(start_page.count("class=\"cover\""), designs);
}
