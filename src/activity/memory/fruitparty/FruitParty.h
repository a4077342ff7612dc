#pragma once

#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::fruitparty {

/// "Fruit Party": remember where the fruits lay and collect whole sets of them for a hungry animal, for two
/// minutes.
class FruitParty : public Activity<Game, MatchTutorial<Game>> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
};

}  // namespace velko::fruitparty
