#include <cmath>
#include <numbers>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Shape.h"

namespace velko::vudodozorivuv {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int FRUIT_SCORE = 1;
constexpr int CORRECT_SCORE = 25;
constexpr int WRONG_SCORE = -5;
constexpr int SUCCESS_SCORE = 100;
constexpr Color BG_COLOR = 0x005B97;
constexpr Seconds TIME_BONUS_AFTER = 0.5s;
constexpr Seconds GAME_OVER_AFTER = 1s;
/// The tutorial's demo stands under its message band, with this margin all round.
constexpr double DEMO_MARGIN = 12;
constexpr double BAND_HEIGHT = 96;
/// The window the demo is seen through: its frame's width round the demo and its paint; how far the
/// curtains reach over the frame, and hang below the top of the rod, which peeks this far out from under the
/// band.
constexpr double WINDOW_CASING = 8;
constexpr Color CASING = 0xF6EFE2;
constexpr Color CASING_SHADE = 0xC9B89C;
constexpr double CURTAIN_OVER_CASING = 4;
constexpr double CURTAIN_BELOW_ROD = 2;
constexpr double ROD_UNDER_BAND = 4;
/// Where the far sky lies among the playground's layers: over its sky and sun, under its clouds.
constexpr std::size_t FAR_SKY_LAYER = 2;

/// The title's strip, in its heights: the clouds' and the hills' height and the sun's size.
constexpr double TITLE_CLOUDS = 0.7;
constexpr double TITLE_GROUND = 0.36;
constexpr double TITLE_SUN = 0.56;
constexpr double TITLE_MARGIN = 6;
/// The rainbow's arch over the title's sky: its left foot and width in the strip's width, its top in the
/// strip's height.
constexpr double TITLE_RAINBOW_LEFT = 0.12;
constexpr double TITLE_RAINBOW_WIDTH = 0.7;
constexpr double TITLE_RAINBOW_TOP = 0.06;
/// Where the title's giraffe flies and how far it bobs, where the fruit begins, the width its two waves span,
/// how far they swing in screen heights, and the fruit's scale.
constexpr double TITLE_HERO_X = 128;
constexpr double TITLE_BOB = 50;
constexpr Seconds TITLE_BOB_TIME = 1s;
constexpr double TITLE_ITEMS_X = 320;
constexpr double TITLE_ITEMS_WIDTH = 960;
constexpr double TITLE_WAVE = 0.125;
constexpr double TITLE_ITEM_SCALE = 0.75;

}  // namespace

/// "Vudodo Zorivuv": fly a hungry giraffe up and down through streams of fruit, and whenever three balloons
/// come, into the one that does not belong with the other two, in three minutes.
class VudodoZorivuv : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player fly, eat and answer the first question right.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
};

Setup VudodoZorivuv::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::time}, .center = std::nullopt, .right = DashBox{Label::score}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = 1,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = SUCCESS_SCORE},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = TIME_BONUS_AFTER},
                            .curtainAfter = GAME_OVER_AFTER}},
        .scoring = {.label = BonusLabel::fresh},
        // Round the demo, its paper is the wall of the room it is seen from.
        .tutorial = {.band = InstructionLayout::Band::top, .maxLine = 2},
    };
}

std::vector<Scene> VudodoZorivuv::scenes(Tutorial& tutorial) {
    const Action prepareAfresh = [&tutorial] { tutorial.demo().prepare(1); };
    return {
        {.enter = prepareAfresh},
        {.enter = tutorial.deal(1),
         .touchable = true,
         .until = Gate::action,
         .onPass = [&tutorial] { tutorial.demo().stop(); },
         .previousArrow = true},
        {.until = Gate::playButton, .previousArrow = true},
    };
}

// The demo is the whole playground, shrunk under the band so that its score board shows, and seen through
// the window of a room: its frame round the demo, curtains tied back on the wall either side, the rod they
// hang from under the band and the sill along the bottom edge. Nothing of the room covers the demo, and the
// demo shows nothing beyond its own screen, so its scrolling land meets only the window's frame.
void VudodoZorivuv::arrangeDemo(Tutorial& tutorial) {
    const double height = scaledHeight();
    const double scale = (height - BAND_HEIGHT - 2 * DEMO_MARGIN) / height;
    Game& demo = tutorial.demo();
    demo.setScale(scale);
    demo.setPosition({std::round(stageRect().width * (1 - scale) / 2), BAND_HEIGHT + DEMO_MARGIN});
    const double width = stageRect().width;
    demo.setClipRect(Rect{0, 0, width, height});
    const Rect window{demo.position(), Size{width, height} * scale};

    const auto room = make<Node>();
    room->setTouchable(false);
    const auto frame = room->add<Shape>({.touchable = false});
    const Rect casing = window.inflated(WINDOW_CASING);
    frame->fill(Path::rect(casing.translated({3, 4})), {.color = BLACK, .alpha = 0.2});
    frame->fill(Path::rect(casing), {.color = CASING_SHADE});
    frame->fill(Path::rect(Rect{casing.x, casing.y, casing.width - 3, casing.height - 3}), {.color = CASING});
    frame->fill(Path::rect(window.inflated(2)), {.color = CASING_SHADE});
    const double side = window.x - WINDOW_CASING + CURTAIN_OVER_CASING;
    const double top = BAND_HEIGHT + CURTAIN_BELOW_ROD;
    const double drop = height - DEMO_MARGIN - top;
    room->add<Image>({.at = {0, top}, .touchable = false}, "room_curtain")->setSize({side, drop});
    const auto right = room->add<Image>({.at = {width, top}, .touchable = false}, "room_curtain");
    right->setSize({side, drop});
    right->setScale(-right->scaleX(), right->scaleY());
    room->add<Image>({.at = {0, BAND_HEIGHT - ROD_UNDER_BAND}, .touchable = false}, "room_rod")
        ->setSize({width, DEMO_MARGIN + ROD_UNDER_BAND});
    room->add<Image>({.at = {0, height - DEMO_MARGIN}, .touchable = false}, "room_sill")
        ->setSize({width, DEMO_MARGIN});
    tutorial.gameContainer().addChildAt(room, 0);

    // Above the hills, behind the clouds and all that flies, a far sky fills what a tall screen leaves
    // between them and the clouds; it stands still, as far things do.
    const double ground = texture("ground_tile").height();
    const double far = texture("far_sky").height();
    if (height - ground - far > texture("cloud_band").height()) {
        demo.playground().addChildAt(make<Image>("far_sky"), FAR_SKY_LAYER);
        demo.playground().children()[FAR_SKY_LAYER]->place(
            {.at = {0, height - ground - far}, .touchable = false});
    }
    demo.prepare(1);
}

void VudodoZorivuv::arrangeTitle(Node& picture) {
    // The sky of play in a strip: clouds and the sun over the hills, the giraffe bobbing in its plane at the
    // left and two waves of fruit flying towards it, both through the whole sky.
    const Rect quarter = titleQuarter();
    const double h = quarter.height;
    picture.add<Quad>(quarter.size(), Corners::vertical({PlayGround::SKY_TOP}, {PlayGround::SKY_BOTTOM}));
    // A rainbow arches over the hills, from behind the giraffe to under the sun, behind the clouds.
    const auto rainbow = picture.add<Image>("title_rainbow");
    rainbow->fitInto(
        Rect{quarter.width * TITLE_RAINBOW_LEFT, h * TITLE_RAINBOW_TOP, quarter.width * TITLE_RAINBOW_WIDTH,
             h * (1 - TITLE_RAINBOW_TOP - TITLE_GROUND / 2)},
        1);
    const double cloudScale = h * TITLE_CLOUDS / texture("cloud_band").height();
    picture.add<Image>({.scale = cloudScale}, "cloud_band")
        ->tile({quarter.width / cloudScale, h / cloudScale});
    const double groundScale = h * TITLE_GROUND / texture("title_ground").height();
    picture
        .add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .scale = groundScale},
                    "title_ground")
        ->tile({quarter.width / groundScale, texture("title_ground").height()});
    const Rect area = titleArea(TITLE_MARGIN);
    const auto sun = picture.add<Image>("sun");
    sun->fitInto(
        Rect::around({area.right() - h * TITLE_SUN / 2, h * TITLE_SUN / 2}, {h * TITLE_SUN, h * TITLE_SUN}),
        1);

    const double flight = scaledHeight() >> 2;
    const auto hero = picture.add<Hero>({.at = {TITLE_HERO_X, flight}});
    hero->tween(*hero, TITLE_BOB_TIME).by(Y, -TITLE_BOB).ease(ease::quadInOut).yoyo(FOREVER);

    const std::vector<Texture> food = textures("item_");
    const int count = static_cast<int>(food.size());
    const double gap = std::floor(TITLE_ITEMS_WIDTH / count);
    for (int i = 0; i < count; ++i) {
        const double wave = std::sin(4 * std::numbers::pi * i / count);
        picture.add<Image>({.at = {TITLE_ITEMS_X + gap * i, flight + scaledHeight() * TITLE_WAVE * wave},
                            .anchor = CENTER,
                            .scale = TITLE_ITEM_SCALE},
                           food[i]);
    }
    picture.setTouchable(false);
}

void VudodoZorivuv::onUpdateScore(const LevelResult& step) {
    if (step.result != SUCCESS) return award(WRONG_SCORE);
    award(game().playground().lastStep() == Step::fruit ? FRUIT_SCORE : CORRECT_SCORE);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VudodoZorivuv>(std::move(gameData), host);
}

}  // namespace velko::vudodozorivuv
