/*
 * Runs the whole baker on small projects and checks, by its log and by the baked folder, what it
 * bakes again, removes, spares or complains of. A test bakes once, changes sources, outputs or
 * options, and bakes again; the ledger in the baked folder carries what is known from one run to
 * the next. An empty log means that nothing had to be done, and a sheet's name in it that this
 * sheet was baked. The table of the normal distribution is checked by itself, without a project.
 */
#include "bake/DataJobs.h"
#include "bake/Text.h"
#include "tools/BakeFixture.h"

namespace velko::bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Eight units wide and high, so 8 pixels at one pixel a unit.
std::string square(const std::string& id, const std::string& fill) {
    return "<symbol id='" + id + "' viewBox='0 0 8 8'><rect width='8' height='8' fill='" + fill +
           "'/></symbol>";
}

class BakerTest : public BakeFixture {
protected:
    // The lower-case name gives the folder, the package and the data file, while the class keeps
    // its capital. The attributes go into the entry as they are and may override what the data
    // file says.
    void addGame(const std::string& name, const std::string& attributes) {
        const std::string folder = "memory/" + toLower(name) + "/";
        write(folder + "entry.xml", "<activity className='memory." + toLower(name) + "." + name +
                                        "' cognition='M' " + attributes + "/>");
        // The full score of 9 stands in a comment and must be passed over in favour of 150.
        write(folder + toLower(name) + "_data.xml",
              "<data><activity nickname='Pairs'><locale language='ko-KR' nickname='짝'/></activity>"
              "<!-- <fullscore>9</fullscore> --><fullscore>150</fullscore></data>");
    }

    std::string inCatalogue(const char* query) {
        return pugi::xpath_query(query).evaluate_string(XmlFile(options.baked / "main/policy.xml").root());
    }
};

TEST_F(BakerTest, BakesAgainOnlyWhatAChangeReaches) {
    writeSheet("library/lib.svg", square("used", "#f00") + square("unused", "#f00"));
    writeSheet("main/a.svg", "<symbol id='a' data-from='lib:used'/>");
    writeSheet("main/b.svg", square("b", "#f00"));
    bake();
    EXPECT_EQ(bake(), "");

    // The library file has changed, but not the symbol that a.svg draws from it, so a dependency
    // reaches to the symbol and not to its whole file.
    writeSheet("library/lib.svg", square("used", "#f00") + square("unused", "#00f"));
    EXPECT_EQ(bake(), "");

    writeSheet("library/lib.svg", square("used", "#0f0"));
    EXPECT_THAT(bake(), AllOf(HasSubstr("main/a.svg"), Not(HasSubstr("main/b.svg"))));
    EXPECT_EQ(pixel("a", 0, 0), GREEN);

    // No source has changed here; a missing output alone must be enough.
    fs::remove(options.baked / "main/b-0.png");
    EXPECT_THAT(bake(), AllOf(HasSubstr("main/b.svg"), Not(HasSubstr("main/a.svg"))));

    // The 8 units of "a" become 16 pixels, so a changed option must count as a change too.
    options.pixelsPerUnit = 2;
    bake();
    EXPECT_EQ(region("a").attribute("width").as_int(), 16);
}

TEST_F(BakerTest, ACopiedProjectIsUpToDateAndADamagedLedgerIsNot) {
    writeSheet("main/a.svg", square("a", "#f00"));
    bake();
    const TemporaryFolder copy;
    fs::copy(project.path(), copy.path(), fs::copy_options::recursive);
    // The ledger was copied along and the project now lies at another path, so nothing in the
    // ledger may depend on where the project is.
    options = {.project = copy.path(), .baked = copy.path() / "baked"};
    EXPECT_EQ(bake(), "");

    // The closing brace is missing; a ledger that cannot be parsed must lead to a new bake, not to
    // a failure.
    copy.write("baked/.ledger.json", "{\"main/a.svg\": 1");
    EXPECT_THAT(bake(), HasSubstr("main/a.svg"));
}

TEST_F(BakerTest, RemovesWhatHasLostItsSourceButSparesGamesNotAskedFor) {
    addGame("Cards", "no='1'");
    addGame("Dice", "no='2'");
    writeSheet("main/a.svg", square("a", "#f00"));
    bake();

    fs::remove(project.path() / "assets/main/a.svg");
    // The catalogue then lists only game 2, but the baked files of the other game stay while its
    // source exists.
    options.games = {"dice"};
    bake();
    EXPECT_FALSE(fs::exists(options.baked / "main/a.atlas"));
    EXPECT_FALSE(fs::exists(options.baked / "main/a-0.png"));
    EXPECT_TRUE(fs::exists(options.baked / "memory/cards/cards_data.xml"));
    EXPECT_EQ(inCatalogue("allgames"), "2");

    // Still only "dice" is asked for, yet a game whose source is gone is removed all the same.
    fs::remove_all(project.path() / "assets/memory/cards");
    bake();
    EXPECT_FALSE(fs::exists(options.baked / "memory/cards"));
}

TEST_F(BakerTest, AssemblesTheCatalogueAndTheCards) {
    addGame("Cards", "no='10'");
    addGame("Dice", "no='9' fullscore='70' name='Lucky Dice'");
    Bitmap(4, 4).savePng(project.path() / "assets/memory/cards/card.png");
    bake();

    // Sorted as numbers: as text, "10" would come before "9".
    EXPECT_EQ(inCatalogue("allgames"), "9,10");
    EXPECT_EQ(inCatalogue("source/activity[@no=10]/@data"), "data=cards_data&asset=cards");
    EXPECT_EQ(inCatalogue("source/activity[@no=10]/@fullscore"), "150");
    EXPECT_EQ(inCatalogue("source/activity[@no=10]/@name"), "Pairs");
    EXPECT_EQ(inCatalogue("source/activity[@no=10]/locale[@language='ko-KR']/@nickname"), "짝");
    // The entry's own attributes win over the data file, which says 150 and Pairs for both games.
    EXPECT_EQ(inCatalogue("source/activity[@no=9]/@fullscore"), "70");
    EXPECT_EQ(inCatalogue("source/activity[@no=9]/@name"), "Lucky Dice");
    // The card has only 4 by 4 pixels, so the 240 units do not come from its size.
    EXPECT_EQ(region("screenshot_10", "main/screenshots.atlas").attribute("unitsWide").as_int(), 240);
    // And by itself, for a card that is shown alone.
    const pugi::xml_node single = region("single_screenshot_10", "main/cards.atlas");
    EXPECT_EQ(single.attribute("unitsWide").as_int(), 240);
    EXPECT_EQ(single.parent().select_nodes("region").size(), 1U);
}

TEST_F(BakerTest, NamesFileAndLineOfAFaultUntilItIsMended) {
    struct Case {
        std::string file;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"config/texts.json", "{\n\"a\": 1,\n}", "texts.json:3: "},
        {"config/levels.xml", "<a>\n<b>\n</a>", "levels.xml:3: "},
        {"main/b.svg", "<svg>\n" + square("a", "#00f") + "</svg>", "b.svg:2: \"a\" is also defined in a.svg"},
        {"main/stray.png", "", "stray.png:1: no sheet"},
        {"memory/dice/entry.xml", "<activity no='1' className='memory.dice.Dice' cognition='M'/>",
         "taken by memory/cards"},
        {"memory/dice/entry.xml", "<activity no='2' className='space.dice.Dice' cognition='M'/>",
         "entry.xml:1: className"},
    };
    addGame("Cards", "no='1'");
    addGame("Dice", "no='2'");
    writeSheet("main/a.svg", square("a", "#f00"));
    for (const auto& [file, text, message] : cases) {
        write(file, text);
        EXPECT_THAT(bake(false), HasSubstr(message));
        // Asked twice, as a failed bake must not be recorded as done and fall silent the next
        // time.
        EXPECT_THAT(bake(false), HasSubstr(message));
        fs::remove(project.path() / "assets" / file);
        // With the faulty file gone the bake must succeed, which also gives the next case a sound
        // start.
        bake();
    }
}

TEST(NormalTable, HoldsTheKnownValues) {
    const auto lines = split(normalTable(), "\n");
    // One row for each tenth from 0.0 to 4.0.
    ASSERT_EQ(lines.size(), 41U);
    EXPECT_THAT(lines[0], testing::StartsWith("0.0\t0.50000\t0.50399\t"));
    // Row 19 is 1.9, and field 0 is the row's label, so field 7 is the sixth hundredth: the value
    // at 1.96.
    EXPECT_EQ(split(lines[19], "\t").at(7), "0.97500");
    EXPECT_THAT(lines[40], testing::StartsWith("4.0\t0.99997\t"));
}

}  // namespace
}  // namespace velko::bake
