#pragma once

#include "activity/memory/insectfriends/Game.h"
#include "app/view/base/GameFolder.h"
#include "drive/ScriptedPlayer.h"

namespace velko::insectfriends {

/// An insect of the board in play that has been tapped before, or else one that has not.
inline std::optional<int> insectTo(const Game& game, bool fresh = true) {
    const std::set<int>& history = sharedByActivity<Shared>().selectedInsect;
    for (int insect = 0; insect < std::ssize(game.insects()); ++insect) {
        if (history.contains(insect) != fresh) return insect;
    }
    return std::nullopt;
}

inline bool isReady(const Game& game) {
    return game.isSettled() && game.takesTouches();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 20s; }

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        if (const std::optional<int> insect = insectTo(game)) driver.tap(*game.insects()[*insect]);
    }
};

}  // namespace velko::insectfriends
