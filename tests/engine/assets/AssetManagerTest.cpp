/*
 * Writes small asset folders to disk, loads them and checks what lookups return, report or throw.
 * Two managers are chained: game asks its own assets first and then falls back to shared. Absent
 * pictures and sounds come back empty and their names reach the engine's callback, whereas absent
 * or malformed data throws a DataError that names the place.
 */
#include "engine/assets/AssetManager.h"

#include <gmock/gmock.h>

#include <pugixml.hpp>

#include "TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/display/Bitmap.h"

namespace velko {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

class AssetManagerTest : public testing::Test {
protected:
    // Everything is written before the first load. The page images are never written and two data
    // files are torn, yet loading has to succeed, as does loading a folder that does not exist;
    // torn data fails only when it is asked for.
    AssetManagerTest() {
        writeAtlas("main/a.atlas", {"bee", "fish_9", "star_0"}, 10);
        writeAtlas("game/a.atlas", {"fish_2", "fish_10", "bee"}, 20);
        folder.write("main/sounds.xml",
                     R"(<sounds><sound name="pop" file="pop.ogg" seconds="0.5"/></sounds>)");
        folder.write("main/levels.json", R"({"rows": [[1, 2], [3, "x"]], "half": 0.5})");
        folder.write("game/torn.xml", "<data>");
        folder.write("game/torn.json", "{");
        shared.load(folder.path() / "main");
        game.load(folder.path() / "game");
        game.load(folder.path() / "absent");
    }

    // The width tells the tests which folder a region came from: 10 for main, 20 for game. Names
    // go into the XML unescaped, so they must hold no markup or quotes.
    void writeAtlas(const std::string& file, const std::vector<std::string>& names, int unitsWide) {
        std::string xml = R"(<atlas><page file="a-0.png" width="64" height="64">)";
        for (const std::string& name : names) {
            xml += "<region name='" + name + "' unitsWide='" + std::to_string(unitsWide) + "'/>";
        }
        folder.write(file, xml + "</page></atlas>");
    }

    // Declared before the engine, whose callback appends to it, just as shared precedes game,
    // which keeps a pointer to it.
    std::vector<std::string> missing;
    Engine engine{{.onMissingAsset = [this](std::string_view name) { missing.emplace_back(name); }},
                  {1280, 720}};
    TemporaryFolder folder;
    AssetManager shared;
    AssetManager game{&shared};
};

TEST_F(AssetManagerTest, OwnAssetsHideThoseOfTheFallback) {
    EXPECT_EQ(game.texture("bee").width(), 20);
    // A prefix is answered by the first manager that has a match, so fish_9 of the fallback stays
    // out. Names sort as text, which puts "fish_10" before "fish_2".
    EXPECT_THAT(game.textureNames("fish_"), ElementsAre("fish_10", "fish_2"));
    EXPECT_EQ(game.textures("star_").at(0).width(), 10);
    EXPECT_EQ(game.sound("pop").file, folder.path() / "main/pop.ogg");
    EXPECT_EQ(game.sound("pop").length, 0.5s);
    EXPECT_THAT(missing, ElementsAre());
}

TEST_F(AssetManagerTest, APageIsAsSharpAsItSaysOrAsItsSoftestRegion) {
    folder.write("pages/a.atlas", R"(<atlas>
        <page file="a-0.png" width="64" height="64" pixelsPerUnit="1.5">
          <region name="rounded" width="14" height="15" unitsWide="10" unitsHigh="10"/></page>
        <page file="a-1.png" width="64" height="64">
          <region name="sharp" width="15" height="15" unitsWide="10" unitsHigh="10"/>
          <region name="soft" width="10" height="15" unitsWide="10" unitsHigh="10"/></page>
        <page file="a-2.png" width="64" height="64"><region name="unsized"/></page></atlas>)");
    AssetManager pages;
    pages.load(folder.path() / "pages");
    // A stated pixelsPerUnit wins: 1.5, although the region gives only 14 / 10 = 1.4. Otherwise
    // the lowest ratio on the page counts, so "sharp" with 1.5 gets 1 from the 10 / 10 width of
    // "soft". Without sizes the result is 0.
    const auto sharpness = [&](const char* name) { return pages.texture(name).bitmap()->pixelsPerUnit(); };
    EXPECT_EQ(sharpness("rounded"), 1.5);
    EXPECT_EQ(sharpness("sharp"), 1);
    EXPECT_EQ(sharpness("unsized"), 0);
}

TEST_F(AssetManagerTest, APageSaysWhereItHoldsWhite) {
    folder.write("pages/a.atlas", R"(<atlas>
        <page file="a-0.png" width="128" height="64"><region name="plain"/>
          <white x="64" y="0" width="64" height="64"/></page>
        <page file="a-1.png" width="64" height="64"><region name="bare"/></page></atlas>)");
    AssetManager pages;
    pages.load(folder.path() / "pages");
    // The centre of the white area as a fraction of the page: (64 + 32) / 128 = 0.75 and 32 / 64 =
    // 0.5.
    EXPECT_EQ(pages.texture("plain").bitmap()->whiteSpot(), Point(0.75, 0.5));
    EXPECT_EQ(pages.texture("bare").bitmap()->whiteSpot(), std::nullopt);
}

TEST_F(AssetManagerTest, MissingPicturesAndSoundsAreReportedAndEmpty) {
    EXPECT_FALSE(game.hasTexture("asked"));
    EXPECT_FALSE(game.texture("wasp"));
    EXPECT_TRUE(game.textures("wasp_").empty());
    EXPECT_FALSE(game.sound("buzz"));
    // hasTexture() only asks, so "asked" is not reported; a group is reported by its prefix.
    EXPECT_THAT(missing, ElementsAre("wasp", "wasp_", "buzz"));
}

TEST_F(AssetManagerTest, BadDataNamesItsPlace) {
    const Json levels = game.json("levels");
    EXPECT_THAT(levels["rows"][0].as<std::vector<int>>(), ElementsAre(1, 2));

    // An index past the end names the array it was used on, and a failed conversion names the
    // innermost value: "x" is element 1 of row 1, hence rows/1/1. 0.5 is refused as an int rather
    // than cut to 0.
    const std::vector<std::pair<Action, std::string>> cases{
        {[&] { game.xml("absent"); }, "absent.xml"},
        {[&] { game.xml("torn"); }, "torn.xml"},
        {[&] { game.json("torn"); }, "torn.json"},
        {[&] { levels["columns"]; }, "columns"},
        {[&] { levels["rows"][2]; }, "levels.json/rows"},
        {[&] { levels["half"].as<int>(); }, "levels.json/half"},
        {[&] { levels["rows"].as<std::vector<std::vector<int>>>(); }, "levels.json/rows/1/1"}};
    for (const auto& [read, place] : cases) EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(place)));
}

}  // namespace
}  // namespace velko
