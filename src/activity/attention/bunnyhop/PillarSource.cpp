/*
 * Spells the row out as text and turns each sign into a tile.
 */
#include "PillarSource.h"

#include <array>
#include <string_view>

namespace velko::bunnyhop {
namespace {

/// A sign for each `Tile`, in its order.
constexpr std::string_view SIGNS = "_IF*";
constexpr std::string_view LEAD_IN = "II_IIF_I*I_I";
// Each begins with a simple column and ends with a gap, so they join in any order without two
// deadly columns in a row.
constexpr std::array<std::string_view, 6> PATTERNS{
    "II_II_I_II_I_IF_",     //
    "II_I_II_I_I_FI_",      //
    "II_II_I_II_II_F_",     //
    "II_II_III_I_II_IFI_",  //
    "II_I*I_II_I_IFI_II_",  //
    "II_II*I_II_F_I*I_II_",
};

}  // namespace

std::vector<Tile> makePillarSource(Random& random) {
    std::vector<Tile> tiles;
    const auto append = [&tiles](std::string_view pattern) {
        // The sign's position is the tile's value: * is at 3, which is Tile::fire.
        for (const char sign : pattern) tiles.push_back(static_cast<Tile>(SIGNS.find(sign)));
    };
    append(LEAD_IN);
    for (const std::string_view pattern : random.shuffled(PATTERNS)) append(pattern);
    return tiles;
}

}  // namespace velko::bunnyhop
