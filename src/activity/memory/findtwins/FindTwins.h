#pragma once

#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findtwins {

/// "Vedi Voziz": remember where the cards lay and turn them up in pairs, on ever wider boards, for two
/// minutes.
class FindTwins : public Activity<Game, MatchTutorial<Game>> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
};

}  // namespace velko::findtwins
