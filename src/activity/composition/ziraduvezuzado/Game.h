#pragma once

#include "PlayGround.h"
#include "WordLists.h"

namespace velko::ziraduvezuzado {

/// One word a level, dealt from the game's word list by the level's length; the play and the tutorial deal
/// from the same rotation.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals the next word of the level's length, standing still.
    void prepare(int level) override;
    void stop() override;
    void clearGame() override { _playground->clearGame(); }

    const std::u32string& word() const { return _currWord; }
    const PlayGround& playground() const { return *_playground; }

private:
    void build() override;
    /// Sets the holders rolling.
    void init(int /*level*/) override { _playground->startPlaying(); }

    std::u32string _currWord;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::ziraduvezuzado
