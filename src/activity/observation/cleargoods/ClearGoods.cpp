#include <algorithm>
#include <cmath>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::cleargoods {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int CORRECT_SCORE = 10;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0xB47916;
/// How much larger than in play the tutorial's unit of shelves is drawn at most.
constexpr double DEMO_MOST_SCALE = 1.8;
/// The most of the screen that the tutorial's unit covers, so that the shop's counters, things, sign and
/// board of prices either side of it, and on a tall screen its crates below it, leave the paper showing
/// across nearly half of the screen.
constexpr double DEMO_MOST_COVER = 0.37;
/// On a tall screen, where the crates stand below it too.
constexpr double TALL_DEMO_MOST_COVER = 0.345;
/// The shop of the play.
const Backdrop SHOP{.texture = "cleargoods_bg", .veil = Corners::vertical({BLACK, 0.8}, {BLACK, 0.5})};
/// How far the tutorial's clock hangs from the message band and from the left edge.
constexpr double CLOCK_MARGIN = 28;
/// From the right edge to the left of the tutorial's lamp, which hangs from the message band.
constexpr double LAMP_FROM_RIGHT = 180;
/// The lamp is drawn smaller than a room's, so that the paper shows across more than half of the screen.
constexpr double LAMP_SCALE = 0.8;
/// From this design height on, the shelves leave room above them for the pennants, drawn this much smaller.
constexpr double BUNTING_FROM_HEIGHT = 900;
constexpr double BUNTING_SCALE = 0.9;
/// Where the shop's sign hangs on the wall left of the shelves, and its board of prices right of them, clear
/// of the Next arrow: their tops from the middle of the screen's height, so that on a tall screen too they
/// hang halfway between the clock and the trolley and between the lamp and the plant.
constexpr Point SIGN_AT{30, -71};
constexpr Point BOARD_AT{1079, -64};
/// How far above the foot of the screen the crates under the shelves stand.
constexpr double CRATES_FROM_FOOT = 6;
/// The title's floor line on a 720-high screen, where its shelf and goods are drawn at their own size, and
/// the most they grow on a taller one.
constexpr double TITLE_LINE = 180;
constexpr double TITLE_MOST_SCALE = 1.3;

}  // namespace

/// "Zododa Zadi Viz": move goods from seat to seat until each shelf holds three of a kind, which sells it
/// out, on ever larger units of shelves, for five minutes.
class ClearGoods : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player sell out the first unit.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ClearGoods::setup() {
    return {
        .backdrop = SHOP,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .label = BonusLabel::fresh},
    };
}

std::vector<Scene> ClearGoods::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The tutorial's unit is the smallest: it is drawn larger, so that its goods read from afar. The demo slides
// its unit into the middle of the room below the dashboard, as in play; drawn larger, that middle lies in the
// middle of the room below the band.
void ClearGoods::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    const Rect area = demoArea();
    const Size unit = demo.playground().bounds().size();
    const Rect stage = stageRect();
    const double cover = scaledHeight() >= BUNTING_FROM_HEIGHT ? TALL_DEMO_MOST_COVER : DEMO_MOST_COVER;
    const double scale =
        std::min({DEMO_MOST_SCALE, area.height / unit.height, area.width / unit.width,
                  std::sqrt(cover * stage.width * stage.height / (unit.width * unit.height))});
    const Point middle{stageRect().width / 2, (scaledHeight() + DASHBOARD_ROW) / 2.0};
    demo.place({.at = area.center() - middle * scale, .scale = scale});
    // The trolley and the plant stand before the shop's counters either side of the shelves; the shop's
    // clock hangs on the wall above the trolley, and a lamp from the ceiling above the plant.
    const auto floor = make<Image>("shop_floor");
    floor->setPosition({(stage.width - floor->width()) / 2, stage.height - floor->height()});
    const auto things = make<Image>("shop_things");
    things->setPosition({(stage.width - things->width()) / 2, stage.height - things->height()});
    const auto clock = make<Image>("shop_clock");
    clock->setPosition({CLOCK_MARGIN, area.y + CLOCK_MARGIN});
    const auto lamp = make<Image>("shop_lamp");
    lamp->setPosition({stageRect().width - LAMP_FROM_RIGHT, area.y});
    lamp->setScale(LAMP_SCALE);
    std::vector<Ptr<Image>> shop{things, clock, lamp};
    // A tall screen leaves room above the shelves for a string of pennants across the wall.
    if (scaledHeight() >= BUNTING_FROM_HEIGHT) {
        const auto bunting = make<Image>("shop_bunting");
        bunting->setScale(BUNTING_SCALE);
        bunting->setPosition({(stageRect().width - bunting->width() * BUNTING_SCALE) / 2, area.y});
        shop.push_back(bunting);
    }
    // On the wall between them, the shop's sign and its board of prices.
    const auto sign = make<Image>("shop_sign");
    sign->setPosition(SIGN_AT + Point{0, stage.height / 2});
    const auto board = make<Image>("shop_board");
    board->setPosition(BOARD_AT + Point{0, stage.height / 2});
    shop.insert(shop.end(), {sign, board});
    // Under the shelves, a tall screen leaves room on the floor for a row of crates of produce.
    if (scaledHeight() >= BUNTING_FROM_HEIGHT) {
        const auto crates = make<Image>("shop_crates");
        crates->setPosition(
            {(stage.width - crates->width()) / 2, stage.height - crates->height() - CRATES_FROM_FOOT});
        shop.push_back(crates);
    }
    // The counters go in under the rest.
    shop.push_back(floor);
    for (const auto& picture : shop) {
        picture->setTouchable(false);
        tutorial.gameContainer().addChildAt(picture, 0);
    }
}

void ClearGoods::arrangeTitle(Node& picture) {
    const double line = std::floor(scaledHeight() / 4.0);
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_shop");
    Kinds& kinds = sharedByActivity<Kinds>();
    const Texture a = kinds.itemTextures.at(kinds.next % kinds.itemTextures.size());
    const Texture b = kinds.itemTextures.at((kinds.next + 1) % kinds.itemTextures.size());
    // A taller strip draws its shelf, sign and goods larger, so that they fill it as they do a short one.
    const double size = std::clamp(line / TITLE_LINE, 1.0, TITLE_MOST_SCALE);
    double shelfHeight = 0;
    for (const double x : {320.0, 640.0, 960.0}) {
        shelfHeight =
            size *
            picture.add<Image>({.at = {x, line}, .anchor = BOTTOM_CENTER, .scale = size}, "shelf")->height();
    }
    picture.add<Image>({.at = {640, line - shelfHeight / 2}, .anchor = CENTER, .scale = size}, "sold_out");
    const double feet = line + PlayGround::OFFSET_Y;
    for (const auto& [x, picture_] : std::vector<std::pair<double, Texture>>{
             {250, a}, {390, a}, {960, a}, {890, b}, {1030, b}, {320, b}}) {
        picture.add<Image>({.at = {x, feet}, .anchor = BOTTOM_CENTER, .scale = size}, picture_);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ClearGoods>(std::move(gameData), host);
}

}  // namespace velko::cleargoods
