#include <algorithm>
#include <limits>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"

namespace velko::chefslash {
namespace {

constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x6369C7;
constexpr double TITLE_MARGIN = 8;

}  // namespace

/// "Chef Slash": cut ten foods into two, three or four pieces of equal size.
class ChefSlash : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player halve the first level's orange.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup ChefSlash::setup() {
    const Backdrop kitchen{.texture = "ChefSlash_bg"};
    return {
        .backdrop = kitchen,
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS, .levelShown = LevelShown::atOnce},
        .scoring = {.wrong = WRONG_SCORE, .playsSounds = false},
        // The tutorial's cloth is its paper; the cook's things of the play's table lie round its edges, and
        // the salt and the honey stand on its foot.
        .tutorial = {.scenery = "tutorial_jars",
                     .backdrop = Backdrop{.texture = "tutorial_table", .veil = {}}},
    };
}

std::vector<Scene> ChefSlash::scenes(Tutorial& /*tutorial*/) {
    return {{.touchable = true, .until = Gate::success}, {.until = Gate::playButton}};
}

void ChefSlash::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
}

// The knife and two foods, centred on the band's edge on the wooden table of the play, each as large as lets
// its upper half fill the strip without touching its neighbours.
void ChefSlash::arrangeTitle(Node& picture) {
    constexpr double SPACING = 384;
    const Rect quarter = titleQuarter();
    const auto table = picture.add<Node>(Placement{.touchable = false});
    table->add<Image>({}, "title_table");
    table->setClipRect(quarter);
    const Rect area = titleArea(TITLE_MARGIN);
    const double line = quarter.bottom();
    const double reach = line - area.y;
    for (const auto& [name, x] : {std::pair{"knife", 256}, {"food_pizza2", 640}, {"food_cheese2", 1024}}) {
        const auto piece = picture.add<Image>({.touchable = false}, name);
        const double half = std::min({x - area.x, area.right() - x, SPACING / 2 - TITLE_MARGIN});
        piece->fitInto(Rect{x - half, line - reach, 2 * half, 2 * reach},
                       std::numeric_limits<double>::infinity());
    }
}

// Every food is a level, whatever its cut was worth; its points float up without a sign, and in silence.
void ChefSlash::onLevelComplete(const LevelResult& level) {
    const int points = level.score.value();
    showBonusScore(std::to_string(points));
    addScore(points);
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ChefSlash>(std::move(gameData), host);
}

}  // namespace velko::chefslash
