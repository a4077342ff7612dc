#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findme {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0x39B54A;
constexpr int TITLE_POINTERS = 9;
/// The food of the title's picnic, from left to right behind the row of ants: three on either side of the one
/// with the tie.
constexpr std::array TITLE_FOOD{"title_basket",   "title_watermelon", "title_pie",
                                "title_sandwich", "title_cake",       "title_cookies"};
/// The food over the one with the tie, which stands clear of it.
constexpr const char* TITLE_FOOD_OVER_HERO = "title_fruit_bowl";
/// How far down the ants the food reaches behind them, as a part of an ant's height: only their feelers
/// cross it, so the faces stay clear.
constexpr double FOOD_BEHIND = 0.2;
/// The picnic blanket of play, without its veil.
const Backdrop PICNIC{.fit = Fit::bottom, .veil = std::nullopt};

}  // namespace

/// "Vode Vi": among a crowd of walking ants, find the only one that wears a tie, crowd after crowd for two
/// minutes.
class FindMe : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player find the ant with the tie in a small crowd.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup FindMe::setup() {
    return {
        .backdrop = PICNIC,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
        // The demo's crowd walks on the play's checked cloth, in green, with food at its edges.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_lawn_short" : "tutorial_lawn"},
    };
}

std::vector<Scene> FindMe::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.start(1),
         .touchable = true,
         .until = Gate::success,
         .onPass = [&tutorial] { tutorial.demo().stop(); }},
        {.until = Gate::playButton},
    };
}

// All the ants of the row point at the one with the tie, on the picnic blanket, in front of the food they
// came for, which leaves the one with the tie clear.
void FindMe::arrangeTitle(Node& picture) {
    constexpr double FOOD_MARGIN = 6;
    const Rect quarter = titleQuarter();
    const double y = quarter.bottom();
    picture.add<Image>({.at = {0, y}, .anchor = BOTTOM_LEFT, .touchable = false}, "title_blanket");
    const auto food = picture.add<Node>();
    food->setTouchable(false);
    const auto hero = picture.add<Somebody>({.at = {640, y}}, true);
    for (int i = 0; i < TITLE_POINTERS; ++i) {
        picture.add<Somebody>({.at = {PlayGround::TILE_WIDTH * i + 32, y}}, false)
            ->changeOrientation(Pose::pointRight);
        picture.add<Somebody>({.at = {PlayGround::TILE_WIDTH * (i + 11) + 32, y}}, false)
            ->changeOrientation(Pose::pointLeft);
    }
    const Rect area = titleArea();
    const Rect ant = hero->boundsIn(picture);
    const double bottom = ant.y + ant.height * FOOD_BEHIND;
    const std::size_t half = TITLE_FOOD.size() / 2;
    const double gap = ant.x - PlayGround::TILE_WIDTH;
    const double width = (gap - area.x) / static_cast<double>(half);
    for (std::size_t i = 0; i < TITLE_FOOD.size(); ++i) {
        const double left = i < half ? area.x + width * static_cast<double>(i)
                                     : area.right() - width * static_cast<double>(TITLE_FOOD.size() - i);
        const Rect cell{left, 0, width, bottom};
        food->add<Image>({.anchor = CENTER}, TITLE_FOOD[i])->fitInto(cell.inflated(-FOOD_MARGIN), 2);
    }
    // Over the one with the tie, wholly above its feelers, a bowl of fruit closes the row of food.
    const Rect overHero{ant.center().x - width / 2, 0, width, ant.y};
    food->add<Image>({.anchor = CENTER}, TITLE_FOOD_OVER_HERO)->fitInto(overHero.inflated(-FOOD_MARGIN), 2);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FindMe>(std::move(gameData), host);
}

}  // namespace velko::findme
