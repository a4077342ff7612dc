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

/// At each design height, once play has begun: the activity's backmost layer holds the picture, placed as
/// `wanted` says, and over it the standard veil; neither takes touches.
inline void expectPlayBackdrop(const std::string& game, const PlayBackdrop& wanted) {
    for (const double height : {720.0, 960.0}) {
        SCOPED_TRACE(height);
        Driver driver({.game = game, .size = {1280, height}});
        ScriptedPlayer::forRunningGame(driver)->startPlay();
        const Node& backdrop = *runningActivity().children().front();
        EXPECT_FALSE(backdrop.takesTouches());
        ASSERT_EQ(backdrop.children().size(), 2u);
        const auto* picture = dynamic_cast<const Image*>(backdrop.children().front().get());
        ASSERT_NE(picture, nullptr);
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
        const auto* veil = dynamic_cast<const Quad*>(backdrop.children().back().get());
        ASSERT_NE(veil, nullptr);
        EXPECT_EQ(veil->corners(), STANDARD_VEIL);
        EXPECT_EQ(veil->stageBounds(), stage);
    }
}

}  // namespace velko
