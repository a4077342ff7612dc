#pragma once

#include "Flock.h"
#include "activity/common/SwipeArrow.h"
#include "app/view/base/BaseGame.h"

namespace velko::findingnemo {

/// Shows one school after another and judges one swipe for each.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Fades the school out, if there is one, and brings the next, which takes a swipe as soon as it appears.
    void prepare(int level) override;
    void clearGame() override { _arrow->hide(); }

    const Flock& flock() const { return *_flock; }
    /// In the order of the schools to come.
    const Ring<Texture>& species() const { return _species; }

private:
    void build() override;
    /// A school still fading out, or its next, takes no swipe.
    void init(int level) override;
    void bringFlock();
    void judge(Direction swipe);

    Ring<Pattern> _patternList;
    Ring<Texture> _species{textures("fish_")};
    Ptr<Node> _school;
    Ptr<Flock> _flock;
    bool _fading = false;
    Ptr<SwipeArrow> _arrow;
    Ptr<Node> _signs;
};

}  // namespace velko::findingnemo
