#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Text.h"

namespace velko::chefslash {

inline constexpr int NO_LEVELS = 10;

/// Serves each level's food and says into how many pieces it is to be cut.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The food can be cut at once.
    void prepare(int level) override;

    const PlayGround& playGround() const { return *_playGround; }

private:
    struct Level {
        std::string source;
        int slice;
    };

    static std::vector<Level> readLevels();
    void build() override;

    std::vector<Level> _levels = readLevels();
    Ptr<PlayGround> _playGround;
    Ptr<Text> _prompt;
};

}  // namespace velko::chefslash
