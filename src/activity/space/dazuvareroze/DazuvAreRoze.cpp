#include <algorithm>
#include <array>

#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"
#include "engine/display/Shape.h"

namespace velko::dazuvareroze {
namespace {

constexpr int TIME_LIMIT = 240;
constexpr int SUCCESS_SCORE = 20;
constexpr int CORRECT_SCORE = 5;
constexpr Color BG_COLOR = 0x9E9313;

}  // namespace

/// "DazuvAreRoze": copy the left shelf's nine objects onto the right shelf, place for place, as many shelves
/// as four minutes allow. Every full shelf pays for each object in its right place, a shelf copied wholly
/// pays a bonus and brings the next kind of object.
class DazuvAreRoze : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player fill one shelf of the demo.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo's shelves hang on the wall of a room: their shadows, a skirting, a clock and two lamps.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
};

Setup DazuvAreRoze::setup() {
    return {
        .backdrop = {.texture = "bird_pattern", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS}},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> DazuvAreRoze::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .then = Then::nextScene},
            {},
            {.until = Gate::playButton}};
}

void DazuvAreRoze::arrangeDemo(Tutorial& tutorial) {
    constexpr double SKIRTING = 36;
    constexpr Point SHADOW{10, 12};
    constexpr double SHADOW_ALPHA = 0.18;
    constexpr Color SHADOW_COLOR = 0x5A3A1A;
    constexpr double CLOCK = 96;
    constexpr double LAMP = 92;
    constexpr double LAMP_LEAST = 60;
    Activity::arrangeDemo(tutorial);
    const Game& demo = tutorial.demo();
    Node& container = tutorial.gameContainer();
    const auto room = make<Node>();
    room->setTouchable(false);
    container.addChildAt(room, 0);
    const double foot = demo.tableTop();
    room->add<Image>({.at = {0, foot - SKIRTING}}, "skirting")->tile({stageRect().width, SKIRTING});
    const Rect left = demo.leftBoard().boundsIn(container);
    const Rect right = demo.rightBoard().boundsIn(container);
    const auto shadows = room->add<Shape>({.alpha = SHADOW_ALPHA});
    for (const Rect& shelf : {left, right}) {
        shadows->fill(Path::rect(shelf.translated(SHADOW), 12), {.color = SHADOW_COLOR});
    }
    const double between = (left.right() + right.x) / 2;
    room->add<Image>({.at = {between, left.y + (right.x - left.right()) * 0.2}, .anchor = TOP_CENTER},
                     "wall_clock")
        ->setScale(std::min(CLOCK, (right.x - left.right()) * 0.8) / 110);
    // The lamps hang beside the shelves where the wall leaves them room to read.
    if (left.x * 0.8 < LAMP_LEAST) return;
    for (const double x : {left.x / 2, (right.right() + stageRect().width) / 2}) {
        room->add<Image>({.at = {x, left.y - 4}, .anchor = TOP_CENTER}, "wall_lamp")
            ->setScale(std::min(LAMP, left.x * 0.8) / 140);
    }
}

void DazuvAreRoze::onUpdateScore(const LevelResult& step) {
    award(CORRECT_SCORE * step.score.value_or(0));
}

// Objects of every kind the shelves hold, stood at their own size in a row on the table's edge as they wait
// to be put away: one picture, the same on every screen, on the band's top edge, over the strip's wallpaper.
void DazuvAreRoze::arrangeTitle(Node& picture) {
    constexpr double TABLE = 40;
    constexpr double OBJECT_STEP = 132;
    constexpr std::array NAMES{"toy_01", "fruit_01", "music_01", "sweet_01", "cup_07",
                               "toy_09", "music_02", "sweet_02", "toy_05"};
    const double line = scaledHeight() >> 2;
    picture.add<Image>({.touchable = false}, "bird_pattern")->tile({stageRect().width, line});
    const auto screenshot = picture.add<Node>({.at = {0, line}, .touchable = false});
    screenshot->add<Image>({.at = {0, -TABLE}}, "wood_table")->tile({stageRect().width, TABLE});
    const Rect area = titleArea();
    const auto count = std::min(NAMES.size(), static_cast<std::size_t>(area.width / OBJECT_STEP));
    const double step = area.width / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        screenshot->add<Image>({.at = {area.x + step * (i + 0.5), -TABLE + 14}, .anchor = BOTTOM_CENTER},
                               NAMES.at(i));
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DazuvAreRoze>(std::move(gameData), host);
}

}  // namespace velko::dazuvareroze
