#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "engine/Engine.h"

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

void DazuvAreRoze::onUpdateScore(const LevelResult& step) {
    award(CORRECT_SCORE * step.score.value_or(0));
}

// The two shelves of a level, the right one half filled, over the table's edge.
void DazuvAreRoze::arrangeTitle(Node& picture) {
    const double line = std::floor(scaledHeight() / 4.0);
    picture.add<Image>("bird_pattern")->tile({stageRect().width, line});
    picture.add<Image>({.at = {0, line - 24}}, "wood_table")->tile({stageRect().width, 24});
    const std::vector<std::string> names = assets().textureNames("toy");
    const double scale = (line - 30) / 510;
    for (const auto& [x, shown] : {std::pair{400.0, 9}, std::pair{880.0, 5}}) {
        const auto shelf =
            picture.add<Board>({.at = {x - 250 * scale, line - 24 - 510 * scale}, .scale = scale});
        Places places = Places::read(dataXML().text("locations"), dataXML().text("grid"));
        for (int place = 0; place < shown; ++place) {
            shelf->add<Image>({.at = places.points.at(place), .anchor = BOTTOM_CENTER},
                              names.at((place * 4) % names.size()));
        }
    }
    // The arrow points the way the objects are copied.
    picture.add<Image>({.at = {640, line - 24 - 255 * scale}, .anchor = CENTER}, "icon_arrow")
        ->setScale(-0.8, 0.8);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DazuvAreRoze>(std::move(gameData), host);
}

}  // namespace velko::dazuvareroze
