#include <algorithm>
#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::vizad {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x3E4A1D;
/// From a pair to the next problem's deal, and to its flight in.
constexpr Pauses NEXT_PROBLEM{.prepareAfter = 1s, .initAfter = 1.5s};
constexpr Seconds FLIGHT_AFTER_DEAL = 1s;
/// The tutorial's fairy lights hang from the text band; its fireflies dance between basket and trays.
constexpr double BAND_FOOT = 96;
constexpr double FIREFLIES_X = 580;
/// On a short screen, a garden lamp stands in the middle of the room left of the basket, below its way in; it
/// is left out where the room there would shrink it below this share of its size.
constexpr double LAMP_X = 96;
constexpr double LAMP_GAP = 4;
constexpr double SMALLEST_LAMP = 0.4;
/// Beside it, a rabbit sits on the lawn below the basket.
constexpr double RABBIT_X = 236;
/// Over the right half, paper lanterns hang from the band in the columns that the signs rising from the upper
/// trays leave: between those trays and right of them. They fit the room above the trays, up to this share
/// of their size on a tall screen.
constexpr std::array LANTERN_XS{927.0, 1212.0};
constexpr double LARGEST_LANTERN = 1.5;
constexpr double LANTERN_GAP = 8;
/// The moon rises left of the upper trays, under the lights and above the basket's way in; where the screen
/// leaves room between it and the basket, a bough of the orchard reaches in below it, a little clear of both.
constexpr double MOON_X = 24;
constexpr double MOON_BELOW_BAND = 66;
constexpr double BOUGH_GAP = 12;
/// A bird-feeder hangs from the fairy lights' wire where it sags this far under the band, between two bulbs,
/// and stops short of the bough by the gap.
constexpr double FEEDER_X = 205;
constexpr double FEEDER_BELOW_BAND = 30;
constexpr double FEEDER_GAP = 4;
/// The garden bed below the lower trays stands a little clear of them.
constexpr double BED_GAP = 4;
/// The owl on its stump stands on the garden's foot, in the gap between the basket and the lower trays and a
/// little clear of both.
constexpr double OWL_ABOVE_FOOT = 8;
constexpr double OWL_GAP = 6;
/// The height of the title's orchard, whose foot stands on the band.
constexpr double TITLE_STRIP_HEIGHT = 240;

}  // namespace

/// "Viz Ad Hurry Up": count the fruit on four trays and pick the two that together make the basket's number,
/// as often as a minute and a half allows.
class VizAd : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player find one right pair, and then points out the rows of five.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup VizAd::setup() {
    return {
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .pauses = NEXT_PROBLEM, .levelShown = LevelShown::withBoard},
        // The first problems are shown on the orchard's lawn at evening.
        .tutorial = {.fade = 0.5s, .scenery = "evening_foot"},
    };
}

std::vector<Scene> VizAd::scenes(Tutorial& tutorial) {
    // A problem dealt at once, which flies in a second later, even if the player has gone on by then.
    const auto dealThenFly = [&tutorial](int level) {
        return [&tutorial, level] {
            Game& demo = tutorial.demo();
            demo.setPlaying(false);
            demo.prepare(level);
            demo.after(FLIGHT_AFTER_DEAL, tutorial.start(level));
        };
    };
    // The first problem flies in with the first message, which speaks of it, and may be played in the second.
    return {
        {.enter = tutorial.start(1)},
        {.touchable = true,
         .until = Gate::success,
         .onFail = dealThenFly(1),
         .then = Then::nextScene,
         .pause = FLIGHT_AFTER_DEAL},
        {.enter = dealThenFly(2)},
        {.until = Gate::playButton},
    };
}

void VizAd::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().place({.at = {63, 0.1 * scaledHeight()}, .scale = 0.9});
    tutorial.demo().prepare(1);
    // Fairy lights below the text band, left of where the signs of a pair rise from the upper trays, and
    // fireflies in the gap that the basket and the trays leave, where nothing flies in, above and below the
    // play button.
    const auto evening = make<Node>();
    evening->setTouchable(false);
    tutorial.gameContainer().addChildAt(evening, 0);
    evening->add<Image>({.at = {0, BAND_FOOT}}, "evening_garland");
    evening->add<Image>({.at = {MOON_X, BAND_FOOT + MOON_BELOW_BAND}}, "evening_moon");
    evening->add<Image>({.at = {FIREFLIES_X, scaledHeight() / 2}, .anchor = CENTER}, "evening_fireflies");
    const double upperTrays = std::min(tutorial.demo().card(0).boundsIn(tutorial.gameContainer()).y,
                                       tutorial.demo().card(1).boundsIn(tutorial.gameContainer()).y);
    for (int n = 0; n < static_cast<int>(LANTERN_XS.size()); ++n) {
        const std::string name = "evening_lantern_" + std::to_string(n + 1);
        const double fit =
            std::min(LARGEST_LANTERN, (upperTrays - LANTERN_GAP - BAND_FOOT) / texture(name).size().height);
        evening->add<Image>({.at = {LANTERN_XS.at(n), BAND_FOOT}, .anchor = TOP_CENTER, .scale = fit}, name);
    }
    // Where it leaves room between the moon and the basket, a bough of the orchard.
    const double moonFoot = BAND_FOOT + MOON_BELOW_BAND + texture("evening_moon").size().height;
    const double boughTop = tutorial.demo().basket().boundsIn(tutorial.gameContainer()).y - BOUGH_GAP -
                            texture("evening_branch").size().height;
    if (boughTop >= moonFoot - BOUGH_GAP) {
        evening->add<Image>({.at = {0, boughTop}}, "evening_branch");
        // Above the bough, out of the basket's way in, a bird-feeder hung from the fairy lights.
        const double top = BAND_FOOT + FEEDER_BELOW_BAND;
        const double fit =
            std::min(1.0, (boughTop - FEEDER_GAP - top) / texture("evening_feeder").size().height);
        evening->add<Image>({.at = {FEEDER_X, top}, .anchor = TOP_CENTER, .scale = fit}, "evening_feeder");
    }
    // Where the screen leaves room below the basket, more of the garden.
    const Ptr<Image> bower = make<Image>("evening_bower");
    if (scaledHeight() - bower->height() >=
        tutorial.demo().basket().boundsIn(tutorial.gameContainer()).bottom()) {
        bower->place({.at = {0, scaledHeight()}, .anchor = BOTTOM_LEFT});
        evening->addChild(bower);
    } else {
        // Where it does not, a garden lamp, shrunk to the room left of the basket and below its way in.
        const Rect basket = tutorial.demo().basket().boundsIn(tutorial.gameContainer());
        const Size lamp = texture("evening_lamp").size();
        const double fit = std::min(1.0, (scaledHeight() - basket.bottom() - LAMP_GAP) / lamp.height);
        if (fit >= SMALLEST_LAMP) {
            evening->add<Image>({.at = {LAMP_X, scaledHeight()}, .anchor = BOTTOM_CENTER, .scale = fit},
                                "evening_lamp");
        }
        // And a rabbit on the lawn beside it, as large as the room below the basket allows.
        const Size rabbit = texture("evening_rabbit").size();
        const double rabbitFit = std::min(1.0, (scaledHeight() - basket.bottom() - LAMP_GAP) / rabbit.height);
        evening->add<Image>({.at = {RABBIT_X, scaledHeight()}, .anchor = BOTTOM_CENTER, .scale = rabbitFit},
                            "evening_rabbit");
    }
    // In the gap between the basket and the lower trays, below the play button, an owl on its stump.
    {
        const Game& demo = tutorial.demo();
        const Node& space = tutorial.gameContainer();
        const double basketRight =
            demo.toSpace(space, {Game::basketPlace().x + demo.basket().width() / 2, 0}).x;
        const double trayLeft = demo.toSpace(space, {Game::cardPlace(2).x - demo.card(2).width() / 2, 0}).x;
        const Size owl = texture("evening_owl").size();
        const double fit = std::min(1.0, (trayLeft - basketRight - 2 * OWL_GAP) / owl.width);
        evening->add<Image>({.at = {(basketRight + trayLeft) / 2, scaledHeight() - OWL_ABOVE_FOOT},
                             .anchor = BOTTOM_CENTER,
                             .scale = fit},
                            "evening_owl");
    }
    // And where it leaves room below the lower trays, a garden bed.
    const Ptr<Image> bed = make<Image>("evening_bed");
    double traysFoot = 0;
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) {
        traysFoot =
            std::max(traysFoot, tutorial.demo().card(slot).boundsIn(tutorial.gameContainer()).bottom());
    }
    if (scaledHeight() - bed->height() >= traysFoot + BED_GAP) {
        bed->place({.at = {stageRect().width, scaledHeight()}, .anchor = BOTTOM_RIGHT});
        evening->addChild(bed);
    }
}

// The basket of 25 and two trays at their own size, centred on the band's edge, before the orchard.
void VizAd::arrangeTitle(Node& picture) {
    const Rect quarter = titleQuarter();
    const auto orchard = picture.add<Node>(Placement{.touchable = false});
    orchard->add<Image>({.at = {0, quarter.height - TITLE_STRIP_HEIGHT}}, "title_orchard");
    orchard->setClipRect(quarter);
    const auto row = picture.add<Node>({.at = {0, std::floor(scaledHeight() / 4)}});
    const auto basket = row->add<ProblemCard>();
    basket->setValue(25);
    const double width = basket->width();
    basket->setPosition({0.75 * width, 0});
    for (const auto& [count, at] : {std::pair{9, 2.0}, std::pair{16, 3.0}}) {
        row->add<NumberCard>({.at = {at * width, 0}})->update(count, 1);
    }
}

// Every pair is one problem, right or wrong, and the next follows while the time lasts.
void VizAd::onLevelComplete(const LevelResult& level) {
    award(level.result == SUCCESS ? CORRECT_SCORE : -WRONG_SCORE);
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VizAd>(std::move(gameData), host);
}

}  // namespace velko::vizad
