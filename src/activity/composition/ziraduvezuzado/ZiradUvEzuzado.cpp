#include <algorithm>

#include "Game.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::ziraduvezuzado {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0x400080;
/// From a word's report to the next deal, and to its rolling.
constexpr Pauses NEXT_WORD{.prepareAfter = 1s, .initAfter = 1.5s};
constexpr Seconds DEMO_RESTART = 0.5s;
/// Darker toward the lower right, where the letters lie.
constexpr Corners VEIL{{BLACK, 0.5}, {BLACK, 0.3}, {BLACK, 0.3}, {BLACK, 0.7}};
constexpr std::u32string_view TITLE_WORD = U"secret";
/// The tutorial's sky starts below the text band, a little clear of it and of the holders.
constexpr double BAND_FOOT = 96;
constexpr double SKY_GAP = 3;
/// And on a tall screen the undergrowth below the letters, a little clear of them.
constexpr double UNDERGROWTH_GAP = 4;
/// The palms' feet stand behind the trail.
constexpr double PALM_INTO_TRAIL = 16;

}  // namespace

/// "Duzad Uzavozer": put the jumbled letters of a word in order on the holders that roll to the left, before
/// the first one reaches the end, for three minutes. Longer words come every few levels.
class ZiradUvEzuzado : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player spell one word, dealing another whenever one is lost.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ZiradUvEzuzado::setup() {
    return {
        .backdrop = {.veil = VEIL},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = NEXT_WORD,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = CORRECT_SCORE},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{}},
        .scoring = {.label = BonusLabel::fresh},
        // The tutorial's letters roll through the jungle at dusk, on its violet paper.
        .tutorial = {.scenery = "dusk_foot"},
    };
}

std::vector<Scene> ZiradUvEzuzado::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1),
         .touchable = true,
         .until = Gate::success,
         .onFail =
             [&tutorial] {
                 Game& demo = tutorial.demo();
                 demo.prepare(1);
                 demo.after(DEMO_RESTART, tutorial.start(1));
             }},
        {.until = Gate::playButton},
    };
}

// The sky above the holders' way and the jungle below the letters', outside the ground that the demo plays
// on.
void ZiradUvEzuzado::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    const double top = demo.playground().position().y;
    const auto dusk = make<Node>();
    dusk->setTouchable(false);
    tutorial.gameContainer().addChildAt(dusk, 0);
    const double skyRoom = top - BAND_FOOT;
    const auto sky = dusk->add<Image>({.at = {0, BAND_FOOT + SKY_GAP}}, "dusk_stars");
    if (texture("dusk_sky").height() + 2 * SKY_GAP <= skyRoom) sky->setTexture("dusk_sky");
    // Before the sky, the play's mountains, treeline and temple far off, on the sky's foot above the holders.
    for (const char* name : {"dusk_horizon", "dusk_horizon_short"}) {
        if (texture(name).height() + 2 * SKY_GAP <= skyRoom) {
            dusk->add<Image>({.at = {0, top - SKY_GAP}, .anchor = BOTTOM_LEFT}, name);
            break;
        }
    }
    const double trailTop = top + PlayGround::LOWER_TRAIL;
    // Palms lean in from either side over the letters' trail, below the letters' ways up to the holders; on
    // the right they stand clear of the arrow that leads on.
    dusk->add<Image>({.at = {0, trailTop + PALM_INTO_TRAIL}, .anchor = BOTTOM_LEFT}, "dusk_palm_left");
    dusk->add<Image>(
        {.at = {tutorial.nextArrow().boundsIn(tutorial.gameContainer()).x, trailTop + PALM_INTO_TRAIL},
         .anchor = BOTTOM_RIGHT},
        "dusk_palm_right");
    // Before the right palm, the treeline and a temple, in the corner that neither the letters on their way
    // up nor the holders rolling away cross.
    dusk->add<Image>({.at = {stageRect().width, trailTop + PALM_INTO_TRAIL}, .anchor = BOTTOM_RIGHT},
                     "dusk_ruins");
    // Where the screen leaves room below the letters, the jungle grows up behind its floor;
    double lettersFoot = 0;
    for (const auto& stone : demo.playground().stones()) {
        lettersFoot = std::max(lettersFoot, stone->boundsIn(tutorial.gameContainer()).bottom());
    }
    // where it does not, broad leaves spread low behind it.
    for (const char* name : {"dusk_undergrowth", "dusk_leaves"}) {
        const Ptr<Image> undergrowth = make<Image>(name);
        if (stageRect().height - undergrowth->height() >= lettersFoot + UNDERGROWTH_GAP) {
            undergrowth->place({.at = {0, stageRect().height}, .anchor = BOTTOM_LEFT});
            dusk->addChild(undergrowth);
            break;
        }
    }
}

// The upper trail with the mask at its left end, and six holders that carry a word.
void ZiradUvEzuzado::arrangeTitle(Node& picture) {
    const double bottom = scaledHeight() / 4.0;
    // The temple at dusk behind the trail.
    picture.add<Image>({.at = {0, bottom}, .anchor = BOTTOM_LEFT, .touchable = false}, "title_temple");
    const auto trail = picture.add<Image>("bridge_marble");
    trail->setWidth(stageRect().width);
    trail->setY(bottom - trail->height());
    const auto mask = picture.add<Image>("mayan_mask");
    mask->setScale(0.5);
    mask->setPosition({mask->width(), bottom - mask->height()});
    for (std::size_t i = 0; i < TITLE_WORD.size(); ++i) {
        const auto holder = picture.add<Holder>(
            {.at = {(5 + 1.5 * static_cast<double>(i)) * STONE_SIZE, bottom - STONE_SIZE / 2}});
        const auto stone = make<LetterStone>();
        stone->init(TITLE_WORD[i]);
        holder->setStone(stone);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZiradUvEzuzado>(std::move(gameData), host);
}

}  // namespace velko::ziraduvezuzado
