#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "TemporaryFolder.h"
#include "bake/Baker.h"
#include "bake/XmlFile.h"
#include "bake/picture/Bitmap.h"

namespace velko::bake {

/// A small project to bake, at one pixel a unit. Its one piece of clip art, "art:dot", is a red square from
/// (4, 4) to (6, 6) in a box of 10.
class BakeFixture : public testing::Test {
protected:
    static constexpr std::uint32_t CLEAR = 0;
    static constexpr std::uint32_t RED = 0xffff0000;
    static constexpr std::uint32_t GREEN = 0xff00ff00;
    static constexpr std::uint32_t BLUE = 0xff0000ff;
    static constexpr std::uint32_t WHITE = 0xffffffff;

    BakeFixture() {
        write("main/policy.xml", "<data><source/><allgames/></data>");
        project.write("node_modules/@iconify-json/art/package.json", "{}");
        project.write("node_modules/@iconify-json/art/icons.json", R"json({"width": 10, "height": 10,
            "icons": {"dot": {"body": "<linearGradient id='a'><stop stop-color='red'/></linearGradient><path fill='url(#a)' d='M4 4h2v2H4z'/>"}},
            "aliases": {"spot": {"parent": "dot"}}})json");
    }

    void write(const std::string& asset, const std::string& text) { project.write("assets/" + asset, text); }

    /// The content starts on line 2.
    void writeSheet(const std::string& asset, const std::string& content) {
        write(asset, "<svg>\n" + content + "</svg>");
    }

    /// Returns what the baker said.
    std::string bake(bool shouldSucceed = true) {
        std::ostringstream log;
        EXPECT_EQ(bakeAssets(options, log), shouldSucceed) << log.str();
        return log.str();
    }

    /// A baked texture's region; a null node if there is none.
    pugi::xml_node region(const std::string& name, const std::string& atlas = "main/a.atlas") {
        _atlas.emplace(options.baked / atlas);
        return _atlas->root().select_node(("page/region[@name='" + name + "']").c_str()).node();
    }

    /// Premultiplied ARGB, counted from the corner of a texture of main/a.svg.
    std::uint32_t pixel(const std::string& name, int x, int y) {
        const auto found = region(name);
        if (!found) throw std::runtime_error("no texture " + name);
        const auto page = found.parent();
        const Bitmap pixels =
            Bitmap::fromFile(options.baked / "main" / page.attribute("file").value(),
                             page.attribute("width").as_int(), page.attribute("height").as_int());
        return pixels.row(found.attribute("y").as_int() + y)[found.attribute("x").as_int() + x];
    }

    TemporaryFolder project;
    BakeOptions options{.project = project.path(), .baked = project.path() / "baked"};

private:
    std::optional<XmlFile> _atlas;
};

}  // namespace velko::bake
