/*
 * Tests the store of template texts from loading to the bytes on disk. load_store reads the file
 * into the application state and makes sure the given template has an entry with a version, the
 * select functions find content, the ensure functions create what is lacking, and save_store
 * writes the whole document back. Loading again replaces the document from the file, so changes
 * must be saved first and nodes fetched again afterwards. The last test checks that the
 * VersionContent index agrees with those queries.
 */
#include "model/document_store.h"

#include "model/version_content.h"
#include "model/xml_file.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvelo;

namespace {

// Each test has its own folder, and the store file does not exist until a test writes or saves it.
struct StoreFixture : ::testing::Test {
    QTemporaryDir folder;
    AppState app;

    void SetUp() override { app.textdata_path = folder.filePath("textdata.xml"); }

    // Saves first and then reads the file, so each call also changes the disk. A failed save is
    // reported here, and the test goes on with whatever the file holds.
    QByteArray saved_bytes()
    {
        EXPECT_TRUE(save_store(app).ok);
        return test::read_file(app.textdata_path);
    }
};

// The returned node belongs to doc, which must outlive it.
pugi::xml_node template_line(pugi::xml_document& doc, const char* xml)
{
    doc.load_string(xml);
    return doc.first_child();
}

}  // namespace

TEST_F(StoreFixture, FirstUseWritesTheFiveSeedLinesByteForByte)
{
    ASSERT_TRUE(load_store(app, "cover").ok);
    EXPECT_FALSE(app.textdata_unreadable);
    EXPECT_EQ(saved_bytes(), QByteArray("<data>\r\n<cover>\r\n<girsa/>\r\n</cover>\r\n</data>\r\n"));
}

// The second load reads the file again, so the first template survives only because it was saved
// before. Its own layout is untouched, and the new entry goes in front of the closing data tag.
TEST_F(StoreFixture, SecondTemplateIsAppendedWithItsLineBreakAndFirstIsKept)
{
    load_store(app, "cover");
    // Adds a second version next to the one made by the load, so the entry has two.
    new_girsa(select_template_entry(app.textdata_doc, "cover"), "girsa", 0, 1);
    ASSERT_TRUE(save_store(app).ok);
    load_store(app, "sports");
    EXPECT_EQ(saved_bytes(), QByteArray("<data>\r\n<cover>\r\n<girsa/>\r\n<girsa/>\r\n</cover>\r\n"
                                        "<sports><girsa/>\r\n</sports>\r\n</data>\r\n"));
    // The first template's element still holds its two versions.
    EXPECT_EQ(select_versions(app.textdata_doc, "cover").size(), 2u);
}

// An entry without a version would leave its edits nowhere to go.
TEST_F(StoreFixture, TemplateElementWithoutAVersionGetsAFirstOne)
{
    // The first four entries have no version and get one after whatever they contain, be it white
    // space or a comment. The last already has one and gains nothing; only its quotes change from
    // single to double.
    struct Case {
        const char* entry;
        const char* written;
    };
    for (const Case& c : {Case{"<a></a>", "<a><girsa/>\r\n</a>"},
                          Case{"<a>\r\n</a>", "<a>\r\n<girsa/>\r\n</a>"},
                          Case{"<a> \t </a>", "<a> \t <girsa/>\r\n</a>"},
                          Case{"<a><!-- kept --></a>", "<a><!-- kept --><girsa/>\r\n</a>"},
                          Case{"<a>\r\n<girsa><text obj='1'>x</text></girsa>\r\n</a>",
                               "<a>\r\n<girsa><text obj=\"1\">x</text></girsa>\r\n</a>"}}) {
        test::write_file(app.textdata_path, QByteArray("<data>") + c.entry + "</data>");
        ASSERT_TRUE(load_store(app, "a").ok);
        EXPECT_EQ(select_versions(app.textdata_doc, "a").size(), 1u) << c.entry;
        EXPECT_EQ(saved_bytes(), QByteArray("<data>") + c.written + "</data>\r\n") << c.entry;
    }
}

TEST_F(StoreFixture, SavingKeepsCommentsAndInstructionsAndNamesTheEncodingWritten)
{
    // Hebrew "shalom" in windows-1255, under a declaration that says so.
    test::write_file(app.textdata_path,
                     "<?xml version=\"1.0\" encoding=\"windows-1255\" standalone=\"yes\"?>\r\n"
                     "<!-- the user's note -->\r\n<?app keep?>\r\n"
                     "<data>\r\n<!-- inner --><t><girsa><text obj='1'>\xF9\xEC\xE5\xED</text></girsa></t>\r\n</data>"
                     "\r\n<!-- after -->\r\n");
    ASSERT_TRUE(load_store(app, "t").ok);
    // The text is now written in UTF-8, so the declaration has to name that encoding. Keeping
    // windows-1255 would make the next reader decode the bytes wrongly.
    const QByteArray written = saved_bytes();
    EXPECT_EQ(written, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                  "<!-- the user's note -->\r\n<?app keep?>\r\n"
                                  "<data>\r\n<!-- inner --><t><girsa><text obj=\"1\">שלום</text></girsa></t>\r\n"
                                  "</data>\r\n<!-- after -->\r\n"));
    ASSERT_TRUE(load_store(app, "t").ok);
    EXPECT_STREQ(select_text_lines(select_version(app.textdata_doc, "t", 1), 1)[0].node().child_value(), "שלום");
    // A second round through load and save gives the same bytes, so repeated saves do not alter
    // the file.
    EXPECT_EQ(saved_bytes(), written);
}

TEST_F(StoreFixture, VersionsAreAddressedFromOne)
{
    test::write_file(app.textdata_path,
                     "<data><t><girsa><text obj='1'>one</text></girsa><girsa><text obj='1'>two</text></girsa>"
                     "<girsa><text obj='1'>three</text></girsa></t></data>");
    load_store(app, "t");
    EXPECT_STREQ(select_version(app.textdata_doc, "t", 3).child_value("text"), "three");
    EXPECT_STREQ(select_version(app.textdata_doc, "t", 1).child_value("text"), "one");
    // Numbers past the end and below one give an empty node, not the nearest version.
    EXPECT_FALSE(select_version(app.textdata_doc, "t", 4));
    EXPECT_FALSE(select_version(app.textdata_doc, "t", 0));
}

TEST_F(StoreFixture, IdsWithColonsAreSelectedLikeAnyOther)
{
    // Valid names that would not parse as a path query.
    for (const char* id : {"a::b", "a:", ":a", "ns:cover"}) {
        ASSERT_TRUE(load_store(app, id).ok) << id;
        EXPECT_TRUE(select_version(app.textdata_doc, id, 1)) << id;
        EXPECT_EQ(select_versions(app.textdata_doc, id).size(), 1u) << id;
        EXPECT_TRUE(save_store(app).ok) << id;
    }
}

TEST_F(StoreFixture, LazyTextLinesAndTheTwoAttributeTakeOverRule)
{
    load_store(app, "t");
    pugi::xml_node version = select_version(app.textdata_doc, "t", 1);
    // Lines come into being only when asked for. Each starts with the word "text" and obj as its
    // sole attribute, which marks it as not yet formatted.
    ensure_text_lines(version, 7, 3);
    pugi::xpath_node_set lines = select_text_lines(version, 7);
    ASSERT_EQ(lines.size(), 3u);
    for (const pugi::xpath_node& line : lines) {
        EXPECT_STREQ(line.node().child_value(), "text");
        EXPECT_STREQ(line.node().first_attribute().name(), "obj");
        EXPECT_FALSE(line.node().first_attribute().next_attribute());
    }

    pugi::xml_document templ;
    pugi::xml_node shura = template_line(templ, "<shura font='Arial' fontsize='24' align='left'/>");
    // This line has obj alone, so it takes the template's font, size and alignment.
    take_over_line_attributes(lines[0].node(), shura);
    EXPECT_STREQ(lines[0].node().attribute("font").value(), "Arial");
    EXPECT_STREQ(lines[0].node().attribute("align").value(), "left");

    // A formatted line (two attributes or more) takes over nothing, not even what it lacks.
    lines[1].node().append_attribute("fontsize").set_value("12");
    // With obj and fontsize the line has two attributes and counts as formatted, so the font it
    // lacks is not filled in.
    take_over_line_attributes(lines[1].node(), shura);
    EXPECT_FALSE(lines[1].node().attribute("font"));
    EXPECT_STREQ(lines[1].node().attribute("fontsize").value(), "12");

    // A fourth template line later adds one element, the three stay.
    ensure_text_lines(version, 7, 4);
    // The earlier result is a snapshot and does not contain the new line, so the query is run
    // again.
    lines = select_text_lines(version, 7);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_STREQ(lines[0].node().attribute("font").value(), "Arial");
    EXPECT_STREQ(lines[3].node().child_value(), "text");
}

TEST_F(StoreFixture, LazyPicturesAndMastheadColour)
{
    load_store(app, "t");
    pugi::xml_node version = select_version(app.textdata_doc, "t", 1);
    EXPECT_STREQ(ensure_picture(version, 4).child_value(), "nopic2");
    // A picture that exists is returned as it is: the second call gives the "nopic" set here and
    // does not put "nopic2" back.
    select_picture(version, 4).text().set("nopic");
    EXPECT_STREQ(ensure_picture(version, 4).child_value(), "nopic");

    // A colour of 0 creates nothing and gives an empty node.
    EXPECT_FALSE(ensure_cotarcolor(version, 2, 0));
    pugi::xml_node colour = ensure_cotarcolor(version, 2, 255);
    EXPECT_STREQ(colour.child_value(), "255");
    EXPECT_STREQ(colour.attribute("obj").value(), "2");
    // A version has one such colour. Asking for object 3 with 999 returns the node made for object
    // 2, its value unchanged.
    EXPECT_EQ(ensure_cotarcolor(version, 3, 999), colour);
}

TEST_F(StoreFixture, EveryCharacterAUserCanTypeReadsBackUnchanged)
{
    // Mixes right-to-left text, the characters XML has to escape, a character outside the basic
    // plane and a line feed. The attribute is tested as well, since quotes and markup are escaped
    // there by other rules.
    const char* words = "שלום \"world\" <&> 'x' ü € 😀\nsecond line";
    load_store(app, "t");
    pugi::xml_node version = select_version(app.textdata_doc, "t", 1);
    ensure_text_lines(version, 1, 1);
    select_text_lines(version, 1)[0].node().text().set(words);
    select_text_lines(version, 1)[0].node().append_attribute("font").set_value("דוד & <x>");
    ASSERT_TRUE(save_store(app).ok);

    load_store(app, "t");
    pugi::xml_node line = select_text_lines(select_version(app.textdata_doc, "t", 1), 1)[0].node();
    EXPECT_STREQ(line.child_value(), words);
    EXPECT_STREQ(line.attribute("font").value(), "דוד & <x>");
}

// XML readers turn CR LF into a single line feed, so words with a Windows line break come back
// with "\n" alone. Code that compares texts before and after a reload must allow for this.
TEST_F(StoreFixture, CommittedCrLfInWordsReadsBackAsLineFeed)
{
    load_store(app, "t");
    pugi::xml_node version = select_version(app.textdata_doc, "t", 1);
    ensure_text_lines(version, 1, 1);
    select_text_lines(version, 1)[0].node().text().set("a\r\nb");
    ASSERT_TRUE(save_store(app).ok);
    load_store(app, "t");
    EXPECT_STREQ(select_text_lines(select_version(app.textdata_doc, "t", 1), 1)[0].node().child_value(), "a\nb");
    // The layout's own line breaks stay CR LF.
    EXPECT_TRUE(saved_bytes().startsWith("<data>\r\n<t>\r\n<girsa>"));
}

// Loading only sets the flag and puts a seed in memory. The bad file is moved out of the way by
// the first save, with its bytes unchanged, so nothing the user had is overwritten.
TEST_F(StoreFixture, UnreadableStoreIsKeptAsideBeforeTheFirstSave)
{
    test::write_file(app.textdata_path, "<data><t><girsa>broken");
    load_store(app, "t");
    EXPECT_TRUE(app.textdata_unreadable);
    EXPECT_EQ(select_versions(app.textdata_doc, "t").size(), 1u);  // the seed
    ASSERT_TRUE(save_store(app).ok);

    const QStringList aside = QDir(folder.path()).entryList({"textdata.xml.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(test::read_file(folder.filePath(aside[0])), QByteArray("<data><t><girsa>broken"));
    EXPECT_TRUE(test::read_file(app.textdata_path).startsWith("<data>\r\n<t>"));
    // Later saves replace the new file only.
    ASSERT_TRUE(save_store(app).ok);
    // Still one: the first save has dealt with the bad file, and the second must not put a good
    // store aside.
    EXPECT_EQ(QDir(folder.path()).entryList({"textdata.xml.unreadable-*"}).size(), 1);
}

// Both rounds can fall within the same second, so a name made from the time alone would let the
// second file replace the first.
TEST_F(StoreFixture, TwoUnreadableStoresKeptAsideWithinOneSecondBothSurvive)
{
    for (const QByteArray& broken : {QByteArray("<data>first"), QByteArray("<data>second")}) {
        test::write_file(app.textdata_path, broken);
        load_store(app, "t");
        ASSERT_TRUE(save_store(app).ok);
    }
    QStringList aside = QDir(folder.path()).entryList({"textdata.xml.unreadable-*"});
    ASSERT_EQ(aside.size(), 2);
    QStringList kept;
    for (const QString& name : aside)
        kept << QString::fromUtf8(test::read_file(folder.filePath(name)));
    // The order of the file names need not be the order of writing, so the contents are sorted
    // before comparing.
    kept.sort();
    EXPECT_EQ(kept, QStringList({"<data>first", "<data>second"}));
}

// A function that calls itself for each level would run out of stack at this depth. Loading,
// line-break handling and saving all have to walk the tree in a loop.
TEST_F(StoreFixture, DeeplyNestedStoreLoadsAndSavesWithoutExhaustingTheStack)
{
    constexpr int depth = 200'000;
    QByteArray nested = "<data><t><girsa><text obj=\"1\">a\r\nb</text></girsa></t>";
    // The CR LF at the very bottom shows that line breaks are normalised at the deepest level too.
    nested += QByteArray("<n>").repeated(depth) + "x\r\ny" + QByteArray("</n>").repeated(depth) + "</data>";
    test::write_file(app.textdata_path, nested);
    ASSERT_TRUE(load_store(app, "t").ok);
    EXPECT_FALSE(app.textdata_unreadable);
    EXPECT_STREQ(select_text_lines(select_version(app.textdata_doc, "t", 1), 1)[0].node().child_value(), "a\nb");
    pugi::xml_node deepest = app.textdata_doc.child("data").child("n");
    // Goes down step by step for the same reason, without recursion.
    while (deepest.child("n"))
        deepest = deepest.child("n");
    EXPECT_STREQ(deepest.child_value(), "x\ny");
    ASSERT_TRUE(save_store(app).ok);
    EXPECT_TRUE(load_store(app, "t").ok);
}

// Well-formed XML, but its root is not data. It belongs to something else, so it is treated like a
// damaged store and its content survives under another name.
TEST_F(StoreFixture, StoreOfAnotherKindIsKeptAsideLikeAnUnreadableOne)
{
    test::write_file(app.textdata_path, "<notes>mine</notes>");
    ASSERT_TRUE(load_store(app, "t").ok);
    EXPECT_TRUE(app.textdata_unreadable);
    EXPECT_TRUE(select_version(app.textdata_doc, "t", 1));
    ASSERT_TRUE(save_store(app).ok);
    const QStringList aside = QDir(folder.path()).entryList({"textdata.xml.unreadable-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(test::read_file(folder.filePath(aside[0])), QByteArray("<notes>mine</notes>"));
}

// An id that cannot be an element name is refused on load, with the id in the message. Saving
// afterwards still works and leaves a file that can be read.
TEST_F(StoreFixture, InvalidTemplateIdKeepsNoContentAndNeverWritesABadFile)
{
    const StoreLoadResult result = load_store(app, "1 bad id");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("1 bad id"));
    EXPECT_FALSE(select_version(app.textdata_doc, "1 bad id", 1));
    ASSERT_TRUE(save_store(app).ok);
    pugi::xml_document reread;
    EXPECT_TRUE(load_xml_file(reread, app.textdata_path, true).ok);

    // Besides plain mistakes, the list holds an id with a quote and bracket that would end a query
    // string early and change what it selects.
    for (const char* id : {"", "a/b", "x']|//y", "-x", "a b"})
        EXPECT_FALSE(is_valid_xml_name(id)) << id;
    for (const char* id : {"cover", "_x", "שער", "a-b.c", "n1"})
        EXPECT_TRUE(is_valid_xml_name(id)) << id;

    // An id too long to name a file either; the message shows only its start.
    EXPECT_TRUE(is_valid_xml_name(std::string(max_template_id_bytes, 'x')));
    // Ten million characters: the error must quote only the beginning, as the whole id would make
    // the message unusable.
    const std::string long_id(10 * 1000 * 1000, 'x');
    const StoreLoadResult long_result = load_store(app, long_id);
    EXPECT_FALSE(long_result.ok);
    EXPECT_LT(long_result.error.size(), 300);
}

TEST_F(StoreFixture, AnEntryTheReaderTookIsSavedBackWithItsVersions)
{
    // Outside XML's name rules, yet read: it must not block the saves of every other template.
    test::write_file(app.textdata_path, "<data><a×b><girsa><text obj='1'>kept one</text></girsa>"
                                        "<girsa><text obj='1'>kept two</text></girsa></a×b>"
                                        "<t><girsa/></t></data>");
    // The sign × is not allowed in XML names, but the parser accepts it. The entry sits beside the
    // template being edited and has to pass through the save with both versions.
    ASSERT_TRUE(load_store(app, "t").ok);
    select_version(app.textdata_doc, "t", 1).append_child("text").text().set("edited");
    ASSERT_TRUE(save_store(app).ok);

    pugi::xml_document reread;
    ASSERT_TRUE(load_xml_file(reread, app.textdata_path, true).ok);
    // Only the odd entry has a second version, so this query finds its text.
    EXPECT_STREQ(reread.select_node("//girsa[2]/text").node().child_value(), "kept two");
    EXPECT_STREQ(reread.child("data").child("t").child("girsa").child_value("text"), "edited");
    EXPECT_EQ(reread.child("data").first_child().name(), std::string("a×b"));

    // A name no reader could take back is still refused.
    app.textdata_doc.child("data").append_child("a b");
    // With a space the name would be read back as an element a with a broken attribute, so the
    // save fails instead of writing such a file.
    EXPECT_FALSE(save_store(app).ok);
}

TEST_F(StoreFixture, FailedSaveSaysWhy)
{
    load_store(app, "t");
    // The path is changed after a good load, so the missing folder affects the save alone.
    app.textdata_path = folder.filePath("missing-folder/textdata.xml");
    const StoreSaveResult result = save_store(app);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("missing-folder"));
}

TEST(Store, NewGirsaWithCountBelowOneAddsNothing)
{
    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("girsa");
    // Counts of zero and below are accepted and do nothing, so callers may pass a computed
    // difference without checking it.
    new_girsa(parent, "text", 1, 0);
    new_girsa(parent, "text", 1, -3);
    EXPECT_FALSE(parent.first_child());
}

// VersionContent must give the same nodes in the same order as the queries. The attribute is
// compared as text: "02" is not 2, so object 2 has the lines a and b but not x.
TEST(VersionContent, FindsWhatTheQueriesFindAndKeepsUpWithCreatedContent)
{
    pugi::xml_document store;
    load_xml_string(store,
                    "<girsa><text obj='2'>a</text><pictures obj='2'>p.jpg</pictures><text obj='02'>x</text>"
                    "<text obj='3'>c</text><text obj='2'>b</text><pictures obj='2'>second.jpg</pictures></girsa>",
                    false);
    const pugi::xml_node version = store.child("girsa");
    VersionContent content(version);
    // Object 2 has two lines and two pictures, 3 has one line and no picture, 4 has neither.
    for (int num : {2, 3, 4}) {
        const pugi::xpath_node_set queried = select_text_lines(version, num);
        const std::vector<pugi::xml_node>& indexed = content.text_lines(num);
        ASSERT_EQ(indexed.size(), queried.size()) << num;
        for (size_t i = 0; i < indexed.size(); ++i)
            EXPECT_EQ(indexed[i], queried[i].node()) << num;
        EXPECT_EQ(content.picture(num), select_picture(version, num)) << num;
    }

    // One line exists, so two are created. They must appear both in the index and in the document,
    // which the queries below confirm.
    content.ensure_text_lines(3, 3);
    content.ensure_text_lines(2, 1);  // has two already
    EXPECT_EQ(content.text_lines(3).size(), 3u);
    EXPECT_EQ(content.text_lines(2).size(), 2u);
    EXPECT_EQ(select_text_lines(version, 3).size(), 3u);
    EXPECT_EQ(content.text_lines(3)[2], select_text_lines(version, 3)[2].node());
    const pugi::xml_node created = content.ensure_picture(4);
    EXPECT_STREQ(created.child_value(), "nopic2");
    EXPECT_EQ(created, select_picture(version, 4));
    // The second call finds the picture just created instead of adding another.
    EXPECT_EQ(content.ensure_picture(4), created);

    // Without a version there is nothing to find or create.
    VersionContent none;
    // On an empty version the ensure calls do nothing, and the lookups give an empty list and an
    // empty node.
    none.ensure_text_lines(1, 2);
    EXPECT_TRUE(none.text_lines(1).empty());
    EXPECT_FALSE(none.ensure_picture(1));
}
