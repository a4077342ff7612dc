#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::lowestvalue {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x692586;
constexpr double DEMO_SCALE = 0.75;
constexpr std::array TITLE_CARDS{1, 2, 3, 4};
constexpr double TITLE_CARD_SPACING = 256;
/// How far down the meadow's picture the title's strip ends: past its fence and bushes.
constexpr double TITLE_MEADOW_FOOT = 0.8;

}  // namespace

/// "Lowest Value": touch the cards in the order that their signs tell, numbers on one level and syllables on
/// the next, with one more card each time, for a minute and a half.
class LowestValue : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player clear the first level.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

// Every right touch is worth the same: the last of a level through the level's own points.
Setup LowestValue::setup() {
    return {
        .backdrop = {.texture = "LowestValue_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {.points = CORRECT_SCORE}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // The first lesson lies in the meadow at dusk, under the violet of its paper.
        .tutorial = {.scenery = "LowestValue_tutorial_dusk"},
    };
}

std::vector<Scene> LowestValue::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void LowestValue::arrangeDemo(Tutorial& tutorial) {
    // Three quarters of its size, in the middle of the meadow.
    Game& demo = tutorial.demo();
    const Size stage{stageRect().width, static_cast<double>(scaledHeight())};
    demo.place({.at = {stage.width * (1 - DEMO_SCALE) / 2, stage.height * (1 - DEMO_SCALE) / 2},
                .scale = DEMO_SCALE});
    demo.prepare(1);
}

// The eggs stand in the meadow of play, a slice of it across the strip from its hills down to its flowers,
// each at its own size, its middle on the band's top edge.
void LowestValue::arrangeTitle(Node& picture) {
    const auto meadow = picture.add<Node>();
    meadow->setClipRect(titleQuarter());
    const auto scenery = meadow->add<Image>("LowestValue_bg");
    const Size size = scenery->texture().size();
    const double scale = stageRect().width / size.width;
    scenery->place(
        {.at = {0, titleQuarter().bottom() - TITLE_MEADOW_FOOT * size.height * scale}, .scale = scale});
    for (int i = 0; i < std::ssize(TITLE_CARDS); ++i) {
        const auto card = picture.add<Card>(sharedByActivity<EggTextures>().pictures.next());
        card->update(TITLE_CARDS[i]);
        card->setPosition({TITLE_CARD_SPACING * (i + 1), std::floor(scaledHeight() / 4.0)});
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<LowestValue>(std::move(gameData), host);
}

}  // namespace velko::lowestvalue
