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
/// The title's strip, in its heights: where the ground's edge lies, where the rockets stand, how tall they
/// are and how far apart, how large the planets and the ships and where their middles lie.
constexpr double TITLE_GROUND_TOP = 0.7;
constexpr double TITLE_FEET = 0.94;
constexpr double TITLE_ROCKET = 0.8;
constexpr double TITLE_ROCKET_STEP = 0.62;
constexpr double TITLE_PLANET = 0.8;
constexpr double TITLE_PLANET_Y = 0.47;
constexpr double TITLE_SHIP = 0.62;
constexpr double TITLE_SHIP_Y = 0.42;
constexpr double TITLE_MARGIN = 8;
/// Where the ground's edge lies in the play's backdrop.
constexpr double TITLE_BG_GROUND = 805;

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
        // The demo plays in the battlefield of play.
        .tutorial = {.backdrop = Backdrop{.fit = Fit::bottom, .veil = std::nullopt}, .fitsDemo = true},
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
    // The battlefield of play in a strip: the moon's ground under the stars, the row of rockets standing on
    // it between the dog's ship by the earth and the alien's by Mars.
    const Rect quarter = titleQuarter();
    const double h = quarter.height;
    const auto sky = picture.add<Node>();
    sky->setClipRect(quarter);
    const auto field = sky->add<Image>("bg");
    field->setPosition({0, h * TITLE_GROUND_TOP - TITLE_BG_GROUND});

    const Rect area = titleArea(TITLE_MARGIN);
    std::vector<Texture> rockets = textures("rocket_");
    rng().shuffle(rockets);
    // Everything is measured in strip heights, then shrunk to the width where it is low and wide.
    const double planet = TITLE_PLANET * h;
    const double ship = TITLE_SHIP * h;
    const double rocket = TITLE_ROCKET * h;
    const double step = rocket * TITLE_ROCKET_STEP;
    const double wide = 2 * (planet + ship) + Game::NUM_ROW1 * step;
    const double fit = std::min(1.0, area.width / wide);
    const double middle = area.center().x;
    const double rocketScale = fit * rocket / rockets.front().size().height;
    for (int i = 0; i < Game::NUM_ROW1 && !rockets.empty(); ++i) {
        const double x = middle + (i - (Game::NUM_ROW1 - 1) / 2.0) * step * fit;
        picture.add<Image>({.at = {x, h * TITLE_FEET}, .anchor = BOTTOM_CENTER, .scale = rocketScale},
                           rockets[i % rockets.size()]);
    }
    const double row = Game::NUM_ROW1 * step * fit / 2;
    const auto place = [&](Node& piece, double centre, double size, double y) {
        piece.fitInto(Rect::around({centre, y}, {size * fit, size * fit}), 2);
    };
    place(*picture.add<Image>("planet_earth"), area.x + planet * fit / 2, planet, h * TITLE_PLANET_Y);
    place(*picture.add<Image>("planet_mars"), area.right() - planet * fit / 2, planet, h * TITLE_PLANET_Y);
    place(*picture.add<Armature>("dog"), middle - row - ship * fit / 2, ship, h * TITLE_SHIP_Y);
    place(*picture.add<Armature>("alien"), middle + row + ship * fit / 2, ship, h * TITLE_SHIP_Y);
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<RocketLauncher>(std::move(gameData), host);
}

}  // namespace velko::rocketlauncher
