#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <string_view>

#include "app/SceneManager.h"
#include "app/view/base/Backdrop.h"
#include "drive/ScriptedPlayer.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko {

/// The picture that a game's play lies on, and how it meets the stage.
struct PlayBackdrop {
    std::string_view texture;
    Fit fit;
    Color tint = WHITE;
};

/// Holds the ground that the running play lies on, the activity's backmost layer: the picture first, placed
/// as `wanted` says, and the standard veil over the whole stage; neither takes touches, and the game's own
/// scenery may lie in the layer too. Returns the picture, for a game's own further checks.
inline const Image* expectRunningPlayBackdrop(const PlayBackdrop& wanted) {
    const Node& backdrop = *runningActivity().children().front();
    EXPECT_FALSE(backdrop.takesTouches());
    const auto* picture = dynamic_cast<const Image*>(backdrop.children().front().get());
    if (picture == nullptr) {
        ADD_FAILURE() << "the play's ground is no picture";
        return nullptr;
    }
    const Texture named = texture(wanted.texture);
    EXPECT_TRUE(picture->texture() == named) << "another picture than " << wanted.texture;
    EXPECT_EQ(picture->tint(), wanted.tint);
    EXPECT_EQ(picture->tiled(), wanted.fit == Fit::tiled);
    const Size own = named.size();
    const Rect stage = stageRect();
    const double across = std::trunc((stage.width - own.width) / 2);
    switch (wanted.fit) {
        case Fit::top: EXPECT_EQ(picture->stageBounds(), (Rect{{across, 0}, own})); break;
        case Fit::center:
            EXPECT_EQ(picture->stageBounds(),
                      (Rect{{across, std::trunc((stage.height - own.height) / 2)}, own}));
            break;
        case Fit::bottom:
            EXPECT_EQ(picture->stageBounds(), (Rect{{across, stage.height - own.height}, own}));
            break;
        case Fit::tiled:
        case Fit::stretched: EXPECT_EQ(picture->stageBounds(), stage); break;
    }
    int veils = 0;
    for (const auto& child : backdrop.children()) {
        const auto* quad = dynamic_cast<const Quad*>(child.get());
        if (quad == nullptr || !(quad->corners() == STANDARD_VEIL)) continue;
        ++veils;
        EXPECT_EQ(quad->stageBounds(), stage);
    }
    EXPECT_EQ(veils, 1) << "the standard veil over the ground";
    return picture;
}

/// The same at each design height, once play has begun.
inline void expectPlayBackdrop(const std::string& game, const PlayBackdrop& wanted) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = game, .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        expectRunningPlayBackdrop(wanted);
    }
}

}  // namespace velko
