#pragma once

#include "activity/observation/findthepug/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::findthepug {

/// The target's twin on the photo, or else any other owl that is still grey.
inline const Owl& owlTo(const Game& game, bool twin = true) {
    for (const Ptr<Owl>& owl : game.owls()) {
        if ((owl->kind() == game.target().kind()) == twin && (twin || !owl->isShown())) return *owl;
    }
    throw DriveError("no such owl");
}

inline bool isReady(const Game& game) {
    return game.takesTaps() && game.takesTouches() && game.targetArrived();
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

private:
    void turn(Game& game) override {
        if (!isReady(game)) return;
        driver.wait(0.5s);
        if (isReady(game)) driver.tap(owlTo(game).headOnStage());
    }
};

}  // namespace velko::findthepug
