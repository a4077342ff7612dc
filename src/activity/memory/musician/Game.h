#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::musician {

/// One stage for the whole play; each level deals it a new arrangement and a longer sequence.
class Game : public BaseGame {
public:
    /// Songs in a sequence, by level; later levels take the last.
    static constexpr std::array<int, 10> NUM_ANIMALS{2, 2, 3, 3, 3, 4, 4, 4, 4, 5};

    using BaseGame::BaseGame;

    static int songsAt(int level) {
        return NUM_ANIMALS.at(std::clamp<std::size_t>(level, 1, NUM_ANIMALS.size()) - 1);
    }

    void prepare(int level) override;
    void stop() override;
    void clearGame() override { _playground->stop(); }

    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;

    Ptr<PlayGround> _playground;
};

}  // namespace velko::musician
