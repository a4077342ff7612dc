#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "app/view/base/BaseTitle.h"
#include "drive/Driver.h"
#include "engine/display/Image.h"

namespace velko {

/// A title's wall of tiles: every kind in turn, unscaled, one to a cell of `size` from the top-left corner,
/// as many columns as reach across the screen and as many rows as cover its top half.
inline void expectTitleWall(Driver& driver, const std::vector<Texture>& kinds, double size, double height) {
    const BaseTitle& title = *driver.find<BaseTitle>();
    const int cols = static_cast<int>(std::ceil(1280 / size));
    const int rows = static_cast<int>(std::ceil(height / 2 / size));
    std::map<std::pair<int, int>, const Image*> tiles;
    std::map<std::size_t, int> perKind;
    for (const Image* image : driver.findAll<Image>()) {
        if (!title.picture().contains(*image)) continue;
        const auto kind = std::ranges::find(kinds, image->texture());
        if (kind == kinds.end()) continue;
        EXPECT_DOUBLE_EQ(image->scaleX(), 1);
        const Point centre = title.picture().fromStage(image->stageBounds().center());
        const int col = static_cast<int>(std::floor(centre.x / size));
        const int row = static_cast<int>(std::floor(centre.y / size));
        EXPECT_NEAR(centre.x, col * size + size / 2, 0.01);
        EXPECT_NEAR(centre.y, row * size + size / 2, 0.01);
        EXPECT_TRUE(tiles.emplace(std::pair{col, row}, image).second) << col << ", " << row;
        ++perKind[static_cast<std::size_t>(kind - kinds.begin())];
    }
    EXPECT_EQ(tiles.size(), static_cast<std::size_t>(cols * rows));
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles.begin()->first, (std::pair{0, 0}));
    EXPECT_EQ(tiles.rbegin()->first, (std::pair{cols - 1, rows - 1}));
    ASSERT_EQ(perKind.size(), kinds.size());
    for (const auto& [kind, count] : perKind) {
        EXPECT_LE(std::abs(count - cols * rows / static_cast<int>(kinds.size())), 1);
    }
}

}  // namespace velko
