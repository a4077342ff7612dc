#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "activity/Pieces.h"
#include "activity/Registry.h"
#include "bake/picture/Composer.h"
#include "drive/Driver.h"

// No picture of a game's asset folder but its pieces draws clip art that one of its pieces draws, unless the
// game's row allows it: scenery that shows a piece's own picture is a piece that the child cannot play.

namespace velko {
namespace {

namespace fs = std::filesystem;
using ClipArt = std::set<std::string>;

/// The clip art of the baker's sources, read once.
const bake::Library& library() {
    static const bake::Library sources(VELKOQZ_SOURCES);
    return sources;
}

/// The clip art that each picture of an asset folder draws, by picture, composed as the baker composes it.
std::map<std::string, ClipArt> clipArtOfFolder(const std::string& folder) {
    std::map<std::string, ClipArt> drawn;
    for (const auto& file : bake::filesIn(fs::path(VELKOQZ_SOURCES) / bake::ASSETS_FOLDER / folder, ".svg")) {
        const bake::Sheet sheet(file);
        for (const bake::Picture& picture : bake::picturesOf(sheet, library())) {
            bake::Composer composer(library());
            composer.draw(picture, 1, 1);
            drawn[picture.name].insert(composer.clipArt().begin(), composer.clipArt().end());
        }
    }
    return drawn;
}

bool names(std::string_view name, std::string_view picture) {
    return name.ends_with('*') ? picture.starts_with(name.substr(0, name.size() - 1)) : picture == name;
}

bool namedIn(const std::vector<std::string_view>& list, std::string_view picture) {
    return std::ranges::any_of(list, [&](std::string_view name) { return names(name, picture); });
}

/// The entry of the row that lets `picture` draw `art` of a piece, or none.
const SharedArt* allowing(const PiecesRow& row, std::string_view art, std::string_view picture) {
    const auto found = std::ranges::find_if(row.shared, [&](const SharedArt& shared) {
        return names(shared.art, art) && namedIn(shared.in, picture);
    });
    return found == row.shared.end() ? nullptr : &*found;
}

/// The asset folder of each game of this build, as "attention/arrowswipe", by its main class's name.
std::map<std::string, std::string> gameFolders() {
    std::map<std::string, std::string> folders;
    for (const auto& [classPath, factory] : registry()) {
        // "activity.attention.arrowswipe.ArrowSwipe"
        const auto category = classPath.find('.') + 1;
        const auto name = classPath.rfind('.');
        std::string folder = classPath.substr(category, name - category);
        std::ranges::replace(folder, '.', '/');
        folders[classPath.substr(name + 1)] = folder;
    }
    return folders;
}

class SceneryArt : public testing::TestWithParam<std::string> {};

TEST_P(SceneryArt, DrawsNoClipArtOfAPiece) {
    const std::string& game = GetParam();
    const PiecesRow* row = Declared<PiecesRow>::of(game);
    ASSERT_NE(row, nullptr) << "no row in its Pieces.cpp";
    const auto drawn = clipArtOfFolder(gameFolders().at(game));

    std::map<std::string, std::string> pieceArt;  // and the first piece that draws it
    for (const std::string_view name : row->pictures) {
        bool found = false;
        for (const auto& [picture, art] : drawn) {
            if (!names(name, picture)) continue;
            found = true;
            for (const std::string& one : art) pieceArt.try_emplace(one, picture);
        }
        EXPECT_TRUE(found) << "no picture " << name << " for a piece";
    }
    EXPECT_FALSE(row->pictures.empty()) << "no pictures of pieces";

    std::set<const SharedArt*> needed;
    for (const auto& [picture, art] : drawn) {
        if (namedIn(row->pictures, picture)) continue;
        for (const std::string& one : art) {
            const auto piece = pieceArt.find(one);
            if (piece == pieceArt.end()) continue;
            const SharedArt* allowed = allowing(*row, one, picture);
            if (allowed != nullptr) {
                needed.insert(allowed);
            } else {
                ADD_FAILURE() << picture << " draws " << one << ", as the piece " << piece->second << " does";
            }
        }
    }
    for (const SharedArt& shared : row->shared) {
        EXPECT_TRUE(needed.contains(&shared)) << shared.art << " is no longer shared with a piece";
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneryArt, testing::ValuesIn(gameClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velko
