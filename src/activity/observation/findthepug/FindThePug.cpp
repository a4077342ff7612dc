#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::findthepug {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int SUCCESS_SCORE = 50;
constexpr int WRONG_SCORE = -5;
constexpr Color PAPER_COLOR = 0xE8D9B5;
constexpr int TITLE_OWLS = 10;

}  // namespace

/// "Ror Odozir": a coloured owl waits in the panel, and its grey twin hides among the owls of a photo. Find
/// it with as few taps as you can, board after board, for three minutes.
class FindThePug : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player find one twin.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup FindThePug::setup() {
    return {
        .backdrop = {.fit = Fit::top, .veil = std::nullopt},
        .paper = {PAPER_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.label = BonusLabel::fresh},
    };
}

std::vector<Scene> FindThePug::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
        {.until = Gate::playButton},
    };
}

// Below the panel, where the screen leaves the paper bare, stands the stump of the wood where the photo was
// taken, on the foot of the screen.
void FindThePug::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
    const auto stump = make<Image>("tutorial_stump");
    const double panelFoot = (scaledHeight() + texture("safari").size().height) / 2;
    if (scaledHeight() - panelFoot < stump->height()) return;
    stump->setPosition({0, scaledHeight() - stump->height()});
    stump->setTouchable(false);
    tutorial.gameContainer().addChildAt(stump, 0);
}

void FindThePug::arrangeTitle(Node& picture) {
    const std::vector<Texture>& pictures = sharedByActivity<OwlPictures>().textures;
    const double feet = std::floor(scaledHeight() / 4.0);
    // A tall screen leaves room above the owls for a leafy bough across the top.
    const auto bough = make<Image>("title_bough");
    if (!pictures.empty() && feet - pictures.front().size().height >= bough->height()) {
        bough->setTouchable(false);
        picture.addChild(bough);
    }
    for (int i = 0; i < TITLE_OWLS && i < std::ssize(pictures); ++i) {
        picture.add<Owl>({.at = {Game::OWL_SEAT_WIDTH * i + Game::OWL_SEAT_WIDTH / 2, feet}}, pictures[i], i)
            ->show();
    }
}

// Every twin is worth less for each extra tap that it took, and the next board follows.
void FindThePug::onLevelComplete(const LevelResult& /*level*/) {
    award(std::max(0, SUCCESS_SCORE + (game().trials() - 1) * WRONG_SCORE));
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<FindThePug>(std::move(gameData), host);
}

}  // namespace velko::findthepug
