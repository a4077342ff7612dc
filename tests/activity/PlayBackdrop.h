#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko {

/// Holds the ground that the running play lies on, its lowest layer: the picture `texture` repeated over the
/// whole screen at its own size, multiplied by `tint`, taking no touches, and the standard veil over it; the
/// game's scenery may follow.
inline void expectTiledPlayBackdrop(const std::string& texture, Color tint) {
    const Node& backdrop = *runningActivity().children().front();
    EXPECT_FALSE(backdrop.takesTouches());
    ASSERT_GE(backdrop.children().size(), 2u);
    const auto* picture = dynamic_cast<const Image*>(backdrop.children().front().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->texture() == velko::texture(texture)) << "not " << texture;
    EXPECT_TRUE(picture->tiled());
    EXPECT_EQ(picture->stageBounds(), stageRect());
    EXPECT_EQ(picture->tint(), tint);
    const auto* veil = dynamic_cast<const Quad*>(backdrop.children()[1].get());
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->corners(), STANDARD_VEIL);
    EXPECT_EQ(veil->stageBounds(), stageRect());
}

}  // namespace velko
