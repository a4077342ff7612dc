#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "activity/GameFixture.h"
#include "app/view/base/Backdrop.h"
#include "engine/display/Image.h"

namespace velko {

/// Checks the ground that the running play lies on: the named picture repeated at its own size from the
/// top-left corner over the whole screen, multiplied by `tint`, taking no touches, with the standard veil
/// over it. Returns the picture, for a game's own further checks.
inline const Image* expectRepeatedGround(std::string_view name, Color tint, double height) {
    const Node& backdrop = *runningActivity().children().front();
    EXPECT_FALSE(backdrop.takesTouches());
    const auto* ground = dynamic_cast<const Image*>(backdrop.children().front().get());
    if (ground == nullptr) {
        ADD_FAILURE() << "the play's ground is no picture";
        return nullptr;
    }
    EXPECT_EQ(ground->texture(), texture(name));
    EXPECT_TRUE(ground->isTiled());
    EXPECT_EQ(ground->stageBounds(), (Rect{{0, 0}, {1280, height}}));
    EXPECT_EQ(ground->tint(), tint);
    const auto* veil = dynamic_cast<const Quad*>(backdrop.children().back().get());
    EXPECT_TRUE(veil != nullptr && veil->corners() == STANDARD_VEIL);
    return ground;
}

}  // namespace velko
