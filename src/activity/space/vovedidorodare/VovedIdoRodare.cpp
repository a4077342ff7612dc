#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vovedidorodare {
namespace {

constexpr int TIME_LIMIT = 120;
/// From this height on the tutorial's wall shows bare above its counter.
constexpr double TALL_SCREEN = 960;
constexpr int SUCCESS_SCORE = 20;
constexpr int CORRECT_SCORE = 10;
constexpr int FAIL_SCORE = -10;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0x9E9313;
/// The room of each of the title's burgers along the width.
constexpr double TITLE_SPACING = 256;

}  // namespace

/// "Dadoriv Ozuzov": slide the bun under the ingredients that the recipe asks for, as many as it says, and
/// then under the top bun, before two minutes are up.
class VovedIdoRodare : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player make the first burger, well or not.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup VovedIdoRodare::setup() {
    return {
        .backdrop = {.texture = "bg2", .fit = Fit::center, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level},
                      .center = DashBox{Label::time},
                      .right = DashBox{Label::score}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_FAIL},
                 .retry = Retry{}},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = -WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
        // A band of tiles along the wall above the tutorial's counter, on its paper: a tall screen shows it
        // bare between the rails of tools and the counter, a low one a lower band under the tools' ends.
        .tutorial = {.band = InstructionLayout::Band::top,
                     .maxLine = 2,
                     .fade = 1s,
                     .scenery =
                         scaledHeight() >= TALL_SCREEN ? "tutorial_backsplash" : "tutorial_backsplash_low"},
    };
}

std::vector<Scene> VovedIdoRodare::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::signal},
            {.until = Gate::playButton}};
}

// Whichever way the first burger ends, the player may go on.
void VovedIdoRodare::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    demo.listen(LEVEL_COMPLETE, [&tutorial] { tutorial.signal(); });
}

// The menu's burgers, finished and at the play's size, in a row on the band's edge, on the shop's counter in
// front of its brick wall, with the shop's things standing between them.
void VovedIdoRodare::arrangeTitle(Node& picture) {
    // The row of the shop's wall that lies on the title's foot, and how much of the counter shows above it.
    constexpr double WALL_FOOT = 700;
    constexpr double COUNTER = 34;
    const Rect quarter = titleQuarter();
    const auto shop = picture.add<Node>();
    shop->add<Image>({.at = {quarter.center().x, quarter.bottom() - WALL_FOOT}, .anchor = TOP_CENTER}, "bg2");
    shop->add<Image>({.at = {quarter.center().x, quarter.bottom() - COUNTER}, .anchor = TOP_CENTER},
                     "counter");
    shop->setClipRect(quarter);
    // Between each two burgers, on the counter's top: the shop's sauces, its fries and its bell, their feet
    // that far back on the top, which is 20 deep.
    constexpr double FEET_ON_TOP = 14;
    const double feet = quarter.bottom() - COUNTER + FEET_ON_TOP;
    const auto things = picture.add<Node>();
    for (std::size_t k = 0; const char* name : {"shop_ketchup", "shop_fries", "shop_mustard", "shop_bell"}) {
        things->add<Image>({.at = {TITLE_SPACING * static_cast<double>(++k), feet}, .anchor = BOTTOM_CENTER},
                           name);
    }
    const Menu menu = Menu::read(dataXML());
    const auto row = picture.add<Node>();
    for (std::size_t k = 0; k < menu.orders.size(); ++k) {
        const auto burger =
            row->add<Burger>({.at = {TITLE_SPACING / 2 + TITLE_SPACING * static_cast<double>(k),
                                     static_cast<double>(scaledHeight() / 4)}});
        for (const std::string& item : menu.orders[k].items) burger->add(item);
        burger->add(std::string(TOP_BUN));
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VovedIdoRodare>(std::move(gameData), host);
}

}  // namespace velko::vovedidorodare
