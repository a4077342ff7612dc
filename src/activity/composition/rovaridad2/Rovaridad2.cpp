#include <array>
#include <span>
#include <string_view>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::rovaridad2 {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr Color BG_COLOR = 0xBBDEFB;
/// The tutorial lets the player clear this often.
constexpr int PRACTICE_CLEARINGS = 5;
constexpr double DEMO_SCALE = 0.9;
constexpr double DEMO_X = 63;
constexpr Seconds FADE_TIME = 0.5s;
/// The tutorial's baking things stand below the message band, and this far at least from each other and
/// from the ends of their margin.
constexpr double BAND_FOOT = 96;
constexpr double BAKE_GAP = 10;
/// The tools and makings of the cookies, each margin's from the top down, as many as its room holds.
constexpr std::array<std::string_view, 7> LEFT_BAKE{
    "bake_rolling_pin", "bake_eggs", "bake_whisk", "bake_mitt", "bake_milk", "bake_butter", "bake_cutter"};
constexpr std::array<std::string_view, 3> RIGHT_ABOVE_BAKE{"bake_honey", "bake_salt", "bake_flour"};
constexpr std::array<std::string_view, 4> RIGHT_BELOW_BAKE{"bake_spoon", "bake_bowl", "bake_cutter",
                                                           "bake_eggs"};

/// Stands as many of `names` as `column` holds one above the other, from its top, spread evenly down it and
/// each centred across it.
void standInColumn(Node& layer, std::span<const std::string_view> names, const Rect& column) {
    double used = 0;
    std::size_t count = 0;
    for (const std::string_view name : names) {
        const double height = texture(name).height();
        if (used + height + BAKE_GAP * static_cast<double>(count + 2) > column.height) break;
        used += height;
        ++count;
    }
    const double gap = (column.height - used) / static_cast<double>(count + 1);
    double y = column.y + gap;
    for (const std::string_view name : names.first(count)) {
        layer.add<Image>({.at = {column.center().x, y}, .anchor = TOP_CENTER, .touchable = false},
                         std::string{name});
        y += texture(name).height() + gap;
    }
}

}  // namespace

/// "Dovuz Ivave": push a cookie toward a neighbour to line up three or more of a kind, for three minutes, ten
/// points for every cookie that clears.
class Rovaridad2 : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Rovaridad2::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT, .levelShown = LevelShown::atOnce},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
        .tutorial = {.fade = FADE_TIME},
    };
}

// The second scene goes on by itself after the fifth clearing, while its cascade runs on.
std::vector<Scene> Rovaridad2::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal()},
            {.enter = tutorial.deal(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = PRACTICE_CLEARINGS,
             .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

// The board fills the screen below the band but for a margin at each side; there the things of the bakery
// stand, clear of the arrow that leads on.
void Rovaridad2::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().place({.at = {DEMO_X, 0.1 * scaledHeight()}, .scale = DEMO_SCALE});
    const auto bakery = make<Node>();
    bakery->setTouchable(false);
    tutorial.gameContainer().addChildAt(bakery, 0);
    const Rect stage = stageRect();
    const double margin = DEMO_SCALE * (stage.width - COLS * TILE_SIZE) / 2;
    const double left = DEMO_X + margin;
    const double right = DEMO_X + DEMO_SCALE * COLS * TILE_SIZE + margin;
    const Rect arrow = tutorial.nextArrow().boundsIn(tutorial.gameContainer());
    standInColumn(*bakery, LEFT_BAKE, {0, BAND_FOOT, left, stage.height - BAND_FOOT});
    standInColumn(*bakery, RIGHT_ABOVE_BAKE, {right, BAND_FOOT, stage.width - right, arrow.y - BAND_FOOT});
    standInColumn(*bakery, RIGHT_BELOW_BAKE,
                  {right, arrow.bottom(), stage.width - right, stage.height - arrow.bottom()});
}

// Fresh sweets laid out in the hollows of a baking tray, a hollow to each, as on the board of play.
void Rovaridad2::arrangeTitle(Node& picture) {
    arrangeTiles(picture, TILE_SIZE, cookies().pictures, "grid_tile");
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Rovaridad2>(std::move(gameData), host);
}

}  // namespace velko::rovaridad2
