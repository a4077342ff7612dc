#include "Game.h"
#include "activity/common/Areas.h"
#include "app/util/Strings.h"
#include "app/view/base/BaseActivity.h"
#include "app/view/base/GameFolder.h"
#include "engine/assets/AssetManager.h"

namespace velko::whoseshadow {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x767812;
constexpr double TITLE_PITCH = 128;
/// The title's wall: how far down the shop it begins, at the scale of play, so that the bunting tops it.
constexpr double TITLE_WALL_TOP = 50;
constexpr double TITLE_WALL_SCALE = 2;
constexpr double TITLE_MARGIN = 6;
/// What a guest tries on, to the size of its figure rather than of the shelf's goods.
constexpr double TITLE_WORN_SCALE = 0.75;
/// The title's standing mirror, in its picture's units: its size, and the box of its glass, whose lower edge
/// the guest's waist lies on.
constexpr Size MIRROR_SIZE{260, 300};
constexpr Rect MIRROR_GLASS{20, 16, 220, 256};
/// Of the glass, what the guest and what it tries on fill, so that neither reaches the arched top.
constexpr double MIRROR_FILL = 0.92;
/// The height of a guest's figure seen from the waist up, whose lower edge is its waist.
constexpr double TITLE_FIGURE_HEIGHT = 280;
/// A guest on the title: its figure from the waist up, its index among the guests, where its mirror stands
/// across and which of the goods, by its place in the row, it tries on.
struct TitleGuest {
    const char* figure;
    int index;
    double across;
    std::size_t worn;
};
constexpr std::array<TitleGuest, 2> TITLE_GUESTS{{{"title_grandma", 4, 250, 2}, {"title_frog", 7, 1030, 5}}};

}  // namespace

/// "Shopaholic": each guest carries the silhouette of what it wants, and the clerk finds it among the
/// eleven goods on the shelves; five sales a level, bags, then glasses, then hats, in three minutes.
class WhoseShadow : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the stocked shelves, lets the player serve five guests, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup WhoseShadow::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s,
                            .haltsGame = true}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = -WRONG_SCORE, .playsSounds = false},
        // The street outside the shop front, on either side of it.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_street_short" : "tutorial_street"},
    };
}

std::vector<Scene> WhoseShadow::scenes(Tutorial& tutorial) {
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The shop as play shows it, shrunk under the band, on the tutorial's paper.
void WhoseShadow::arrangeDemo(Tutorial& tutorial) {
    placeBelowBand(tutorial.demo());
}

// One kind of goods, every picture of it in a row standing on the veil, in front of the shop's wall with its
// bunting and window, where two guests look into two mirrors behind the row, each with one of the goods on.
void WhoseShadow::arrangeTitle(Node& picture) {
    const std::vector<std::string> kinds = splitTrimmed(dataXML().text("candidates"));
    const int kind = rng().below(static_cast<int>(kinds.size()));
    const std::vector<std::string> names = assets().textureNames(kinds[kind]);
    const double y = std::floor(scaledHeight() / 4.0);

    const auto wall = picture.add<Node>();
    wall->setClipRect(titleQuarter());
    wall->add<Image>({.at = {0, -TITLE_WALL_TOP}, .scale = TITLE_WALL_SCALE}, "bg");

    const Rect area = titleArea(TITLE_MARGIN);
    const double mirrorScale = (y - area.y) / MIRROR_SIZE.height;
    for (const TitleGuest& seen : TITLE_GUESTS) {
        const Point corner{seen.across - MIRROR_SIZE.width / 2 * mirrorScale, area.y};
        picture.add<Image>({.at = corner, .scale = mirrorScale}, "title_mirror");
        const auto glass =
            picture.add<Node>({.at = corner + MIRROR_GLASS.origin() * mirrorScale, .scale = mirrorScale});
        glass->setClipRect(Rect{{0, 0}, MIRROR_GLASS.size()});

        const auto guest = glass->add<Node>();
        guest->add<Image>(std::string_view(seen.figure));
        const Point at = Game::GUEST_LOCATIONS.at(kind).at(seen.index);
        static constexpr std::array<Anchor, 3> HANGS{TOP_CENTER, CENTER, BOTTOM_CENTER};
        guest->add<Image>({.at = at, .anchor = HANGS.at(kind), .scale = TITLE_WORN_SCALE},
                          std::string_view(names.at(seen.worn % names.size())));
        // The guest's waist on the glass's lower edge, its middle on the glass's.
        const Rect bounds = guest->bounds();
        const double top = std::min(bounds.y, 0.0);
        const double scale = std::min(MIRROR_FILL * MIRROR_GLASS.height / (TITLE_FIGURE_HEIGHT - top),
                                      MIRROR_FILL * MIRROR_GLASS.width / bounds.width);
        guest->place({.at = {MIRROR_GLASS.width / 2 - (bounds.x + bounds.width / 2) * scale,
                             MIRROR_GLASS.height - TITLE_FIGURE_HEIGHT * scale},
                      .scale = scale});
        picture.add<Image>({.at = corner, .scale = mirrorScale}, "title_mirror_shine");
    }
    for (int i = 0; i < std::ssize(names); ++i) {
        picture.add<Image>({.at = {TITLE_PITCH * i + TITLE_PITCH / 2, y}, .anchor = BOTTOM_CENTER},
                           std::string_view(names[i]));
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WhoseShadow>(std::move(gameData), host);
}

}  // namespace velko::whoseshadow
