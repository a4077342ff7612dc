#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Image.h"
#include "engine/skeleton/Armature.h"

namespace velko::rocketlauncher {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 5;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -20;
constexpr Color BG_COLOR = 0x006AB4;
/// Where the ground's edge lies in the title's strip, in its height; where the first rocket stands, how far
/// apart the rest, and how far below the band's top their feet are.
constexpr double TITLE_GROUND_TOP = 0.7;
constexpr double TITLE_START_X = 55;
constexpr double TITLE_GAP_X = 195;
constexpr double TITLE_FEET_Y = 82;
/// Where the ground's edge lies in the play's backdrop.
constexpr double TITLE_BG_GROUND = 805;
/// How tall the planets and the two ships in the sky between the rockets are, in the strip's height, and
/// where their middles lie in it.
constexpr double TITLE_PLANET = 0.72;
constexpr double TITLE_SHIP = 0.6;
constexpr double TITLE_SKY_MIDDLE = 0.4;

}  // namespace

/// "Space War": thirteen rockets stand between the player's planet and the computer's; each side fires one to
/// three in its turn, and whoever fires the last wins the battle. Battles follow each other for three
/// minutes.
class RocketLauncher : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the battlefield, has the player win one battle, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    /// Won or lost, the next battle follows.
    void onLevelComplete(const LevelResult& level) override;
};

Setup RocketLauncher::setup() {
    return {
        .backdrop = {.fit = Fit::bottom, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::withBoard},
        // Every rocket the player fires counts as it leaves.
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
        // The demo plays on the battlefield of play under the tutorial's blue, the two sides' bases at the
        // ends of its ground.
        .tutorial = {.scenery = "tutorial_field"},
    };
}

void RocketLauncher::onLevelComplete(const LevelResult& level) {
    const bool won = level.result == SUCCESS;
    playSound(won ? SOUND_SUCCESS : SOUND_FAIL);
    award(won ? SUCCESS_SCORE : FAIL_SCORE);
    advanceLevel();
}

std::vector<Scene> RocketLauncher::scenes(Tutorial& tutorial) {
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void RocketLauncher::arrangeTitle(Node& picture) {
    // The battlefield of play in a strip, the moon's ground under the stars, and the row of rockets rising
    // from behind the band at their own size.
    const Rect quarter = titleQuarter();
    const auto sky = picture.add<Node>();
    sky->setClipRect(quarter);
    sky->add<Image>({.at = {0, quarter.height * TITLE_GROUND_TOP - TITLE_BG_GROUND}}, "bg");
    // Above the moon, in the gaps between the rockets, the two sides of the battle: the player's planet and
    // the dog's ship at the left, the alien's saucer and its planet at the right, facing each other.
    const double middle = quarter.height * TITLE_SKY_MIDDLE;
    const auto gap = [](int i) { return TITLE_START_X + TITLE_GAP_X * (i + 0.5); };
    for (const auto& [i, name] :
         {std::pair{0, "planet_earth"}, std::pair{Game::NUM_ROW1 - 2, "planet_mars"}}) {
        const auto planet =
            picture.add<Image>({.at = {gap(i), middle}, .anchor = CENTER}, std::string_view(name));
        planet->setScale(quarter.height * TITLE_PLANET / planet->texture().size().height);
    }
    for (const auto& [i, name] : {std::pair{1, "dog"}, std::pair{Game::NUM_ROW1 - 3, "alien"}}) {
        const auto ship = picture.add<Armature>(std::string_view(name));
        const Rect drawn = ship->bounds();
        ship->setScale(quarter.height * TITLE_SHIP / drawn.height);
        const Rect scaled = ship->bounds();
        ship->setPosition(ship->position() + Point{gap(i), middle} - scaled.center());
    }
    std::vector<Texture> rockets = textures("rocket_");
    rng().shuffle(rockets);
    const double feet = std::floor(scaledHeight() / 4.0) + TITLE_FEET_Y;
    for (int i = 0; i < Game::NUM_ROW1 && !rockets.empty(); ++i) {
        picture.add<Image>({.at = {TITLE_START_X + TITLE_GAP_X * i, feet}, .anchor = BOTTOM_CENTER},
                           rockets[i % rockets.size()]);
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RocketLauncher>(std::move(gameData), host);
}

}  // namespace velko::rocketlauncher
