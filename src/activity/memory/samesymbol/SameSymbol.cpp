#include "Game.h"
#include "activity/common/Areas.h"
#include "app/Constants.h"
#include "app/view/base/BaseActivity.h"

namespace velko::samesymbol {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x78506D;
constexpr double DEMO_SCALE = 0.75;

}  // namespace

/// "Zedo Didozevev": cards fall one after another, and for each the player says whether it shows the same
/// symbol as the card before it, for a minute and a half.
class SameSymbol : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player answer until one answer is right.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void initGame() override;
    /// Whatever the answer, the next card follows at once.
    void onLevelComplete(const LevelResult& level) override;
};

Setup SameSymbol::setup() {
    return {
        // The play lies on the application's own sky, the one behind its sign-in pages, from the corner.
        .backdrop = {.texture = std::string(Constants::START_BG_NAME), .fit = Fit::top},
        .paper = {BG_COLOR},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::atOnce,
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
        // The lesson lies on the mauve playroom wallpaper of sailboats and kites, with toys about its edges.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_toys_short" : "tutorial_toys",
                     .paper = Paper{BG_COLOR, "wood6"}},
    };
}

std::vector<Scene> SameSymbol::scenes(Tutorial& tutorial) {
    const auto again = [&tutorial] {
        tutorial.demo().prepare(1);
        tutorial.demo().start(1);
    };
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = again},
        {.until = Gate::playButton},
    };
}

void SameSymbol::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.setScale(DEMO_SCALE);
    demo.setPosition(stageRect().center() * (1 - DEMO_SCALE));
    demo.prepare(1);
}

void SameSymbol::arrangeTitle(Node& picture) {
    // Two cards for every symbol in an overlapping zig-zag row along the line a quarter down the screen, from
    // the left edge on past the right one.
    constexpr double SCALE = 0.6;
    constexpr double ALPHA = 0.75;
    constexpr double STEP = 200;
    constexpr double ZIGZAG = 20;
    const std::vector<Texture>& symbols = sharedByActivity<Symbols>().textures;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_table");
    // The tall screen leaves bare wood above the row; a shelf of soft toys runs along its top edge there.
    if (scaledHeight() >= TALL_HEIGHT) {
        picture.add<Image>({.at = {0, 0}, .touchable = false}, "title_shelf");
    }
    const double line = scaledHeight() / 4;
    const int n = static_cast<int>(std::ssize(symbols));
    for (int i = 0; i < 2 * n; ++i) {
        const auto card = picture.add<SymbolCard>();
        const int symbol = i % n;
        card->update(symbols[symbol], CARD_COLORS[symbol % CARD_COLORS.size()]);
        card->place({.at = {STEP * i, line + (i % 2 == 0 ? ZIGZAG : -ZIGZAG)},
                     .scale = SCALE,
                     .alpha = ALPHA,
                     .touchable = false});
    }
}

void SameSymbol::initGame() {
    // A screen shorter than the sky cuts its hills off; a low meadow of the same hills takes their place
    // along the bottom edge, under the cards and lower than the answers.
    if (texture(std::string(Constants::START_BG_NAME)).size().height > scaledHeight()) {
        const auto meadow = make<Image>("meadow");
        meadow->place({.at = {0, scaledHeight()}, .anchor = BOTTOM_LEFT, .touchable = false});
        bgContainer().addChild(meadow);
    }
    Activity::initGame();
}

void SameSymbol::onLevelComplete(const LevelResult& /*level*/) {
    raiseLevel();
    nextBoard({.prepareAfter = 0s, .initAfter = 0s});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<SameSymbol>(std::move(gameData), host);
}

}  // namespace velko::samesymbol
