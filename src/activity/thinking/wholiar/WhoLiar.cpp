#include "Game.h"
#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/GameFolder.h"

namespace velko::wholiar {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = -2;
constexpr Color BG_COLOR = 0x0D47A1;
constexpr double DEMO_SCALE = 0.75;
constexpr int DEMO_LEVEL = 5;
constexpr int TITLE_CARDS = 4;

}  // namespace

/// "Who's The Liar?": some of the sea animals wear a tag with another's name; pick every one that lies, and
/// the next board brings more of them, for three minutes.
class WhoLiar : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the tags, lets the player find the liars of a board of four, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup WhoLiar::setup() {
    const Backdrop sea{.texture = "wholiar_bg", .veil = Corners::vertical({BG_COLOR, 0.7}, {BG_COLOR, 0.4})};
    return {
        .backdrop = sea,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{}},
        // The tutorial lies on its deep blue paper, the sea, with the floor of weed and coral at its foot; a
        // tall screen has open water between the rows as well, and a far reef.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_seabed" : "tutorial_seabed_tall"},
    };
}

std::vector<Scene> WhoLiar::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal(DEMO_LEVEL)},
            {.touchable = true,
             .until = Gate::success,
             .onFail =
                 [&tutorial] {
                     playSound(SOUND_WRONG);
                     tutorial.deal(DEMO_LEVEL)();
                 },
             .onPass = [] { playSound(SOUND_CORRECT); }},
            {.until = Gate::playButton}};
}

void WhoLiar::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    const double height = scaledHeight();
    demo.place({.at = {std::floor(stageRect().width * (1 - DEMO_SCALE) / 2),
                       std::floor(height * (1 - DEMO_SCALE) / 2)},
                .scale = DEMO_SCALE});
    demo.prepare(DEMO_LEVEL);
}

void WhoLiar::arrangeTitle(Node& picture) {
    std::vector<int> types(ALL_TYPES.size());
    for (int i = 0; i < std::ssize(types); ++i) types[i] = i;
    rng().shuffle(types);
    const std::vector<std::string> names = splitTrimmed(localizedChild(dataXML(), "cards").text(), ',');
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_sea");
    for (int i = 0; i < TITLE_CARDS; ++i) {
        const auto bubble = picture.add<Image>({.anchor = CENTER, .touchable = false}, "bubble");
        const auto card = picture.add<Card>([](Card&) {});
        card->setType(types[i]);
        int label = rng().below(static_cast<int>(ALL_TYPES.size()) - 1);
        if (label >= types[i]) ++label;
        card->update(names.at(label), true, label);
        // Each at its own size, centred a fifth of the width apart, its foot on the band's top edge.
        const Point middle{256.0 * (i + 1), std::floor(scaledHeight() / 4.0) - Card::BG_RADIUS};
        card->setPosition(middle);
        // The animal sits in a bubble of the sea, as in play.
        bubble->setScale(2 * Card::BG_RADIUS / bubble->width());
        bubble->setPosition(middle);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WhoLiar>(std::move(gameData), host);
}

}  // namespace velko::wholiar
