#include <algorithm>
#include <cmath>
#include <utility>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zidevizadeda {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0xFF473E;

}  // namespace

/// "Zidevi Zadeda": mend the paintings that customers bring to the museum, one piece each, as many as two
/// minutes allow. Each painting mended brings one piece more to choose from.
class ZideviZadeda : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the desk, lets the player mend one painting, and starts.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup ZideviZadeda::setup() {
    return {
        .backdrop = {.fit = Fit::top, .scale = 2, .veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = CORRECT_SCORE},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{}},
        // The tutorial's gallery is the paper's red wall, above the desk: the paintings come and go across
        // it from one side to the other, the customers walk along it and the pieces fly off over it, as in
        // the play's museum they pass before its own. Ours hangs and stands only where none of them rests:
        // the lighting track and a banner at the top, small pieces of the collection under its spotlights
        // above the tallest customer's head, and paintings, a bench and a fern between where the painting
        // hangs and where the customer stands.
        .tutorial = {.backdrop =
                         Backdrop{.texture = scaledHeight() < TALL_HEIGHT ? "gallery_short" : "gallery_tall",
                                  .fit = Fit::top,
                                  .veil = std::nullopt}},
    };
}

std::vector<Scene> ZideviZadeda::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton},
    };
}

// A gallery wall from edge to edge: in the middle the damaged painting hangs at its own size from the top,
// running down under the band, and in the room on either side a whole painting hangs under its lamp, or on a
// short strip a customer waits; a rope on brass posts keeps the visitors back.
void ZideviZadeda::arrangeTitle(Node& picture) {
    constexpr double MARGIN = 12;
    constexpr double FRAME_ROOM = 1.4;  // a side painting's slot, for each unit of the strip's height
    constexpr Color WALL = 0xF7E6CC;
    constexpr Color WALL_STRIPE = 0xF0D8B6;
    constexpr double STRIPE = 24;
    constexpr Color RAIL = 0x9C6235;
    constexpr double RAIL_HEIGHT = 7;
    constexpr Color LAMP = 0x5D4037;
    constexpr Color GLOW = 0xFFF8E1;
    constexpr Color ROPE = 0xC62828;
    constexpr Color BRASS = 0xD4A02A;
    constexpr Color BRASS_DARK = 0xA0761A;
    constexpr double POST_HEIGHT = 34;
    constexpr double POST_WIDTH = 8;
    constexpr double ROPE_SAG = 20;
    constexpr double SHORT_STRIP = 200;
    const Rect wall = titleQuarter();
    const bool compact = wall.height < SHORT_STRIP;

    const auto back = picture.add<Shape>({.touchable = false});
    const std::vector<Texture> photos = rng().shuffled(textures("photo_"));
    const auto damaged = picture.add<PhotoFrame>(photos.front(), 0);
    damaged->setX(std::floor((wall.width - damaged->width()) / 2));
    const int type = rng().below(MASK_COUNT);
    damaged->updateMask(type);
    // The hole, drawn bolder: torn canvas round a shadowed depth.
    constexpr double TEAR_MARGIN = 30;
    damaged->add<Image>({.at = damaged->maskPosition() - Point{TEAR_MARGIN, TEAR_MARGIN}, .touchable = false},
                        "title_tear_" + std::to_string(type));

    // The room left on either side, and what hangs or stands in its middle.
    const Rect left =
        Rect::between(titleArea(MARGIN).at(TOP_LEFT), {damaged->x() - MARGIN, wall.bottom() - MARGIN});
    const Rect right = Rect::between({damaged->x() + damaged->width() + MARGIN, left.y},
                                     {wall.width - (left.x - wall.x), left.bottom()});
    std::vector<double> lamps{damaged->x() + damaged->width() / 2};
    std::vector<Rect> slots;
    for (const Rect& room : {left, right}) {
        const double width = std::min(room.width, room.height * FRAME_ROOM);
        slots.push_back(Rect{room.center().x - width / 2, room.y, width, room.height});
    }
    if (!compact) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto frame =
                picture.add<PhotoFrame>(photos.at((i + 1) % photos.size()), static_cast<int>(i + 1));
            frame->fitInto(slots[i]);
            lamps.push_back(slots[i].center().x);
        }
    }

    back->fill(Path::rect(wall), {.color = WALL});
    for (double x = STRIPE; x < wall.width; x += 2 * STRIPE) {
        back->fill(Path::rect(Rect{x, 0, STRIPE, wall.height}), {.color = WALL_STRIPE});
    }
    for (const double x : lamps) {
        const double reach = x == lamps.front() ? damaged->width() / 2 : slots.front().width / 2;
        back->fill(Path::polygon({{x - reach * 0.25, 0},
                                  {x + reach * 0.25, 0},
                                  {x + reach * 1.1, wall.height},
                                  {x - reach * 1.1, wall.height}}),
                   {.color = GLOW, .alpha = 0.55});
    }
    back->fill(Path::rect(Rect{0, 0, wall.width, RAIL_HEIGHT}), {.color = RAIL});

    const auto front = picture.add<Shape>({.touchable = false});
    for (const double x : lamps) {
        const double half = x == lamps.front() ? 60 : slots.front().width * 0.12;
        front->fill(Path::rect(Rect{x - half, 0, 2 * half, RAIL_HEIGHT + 3}, 3), {.color = LAMP});
    }
    // The rope runs along either side room, from the screen's edge to the damaged painting.
    const double hook = wall.bottom() - POST_HEIGHT + POST_WIDTH;
    const std::vector<std::pair<double, double>> spans{
        {wall.x + 2 * POST_WIDTH, damaged->x() - 2 * POST_WIDTH},
        {damaged->x() + damaged->width() + 2 * POST_WIDTH, wall.right() - 2 * POST_WIDTH}};
    for (const auto& [from, to] : spans) {
        front->stroke(
            Path::line({from, hook}, {from, hook}).quadTo({(from + to) / 2, hook + 2 * ROPE_SAG}, {to, hook}),
            {.color = ROPE, .width = 6});
        for (const double x : {from, to}) {
            front->fill(
                Path::rect(Rect{x - POST_WIDTH / 2, wall.bottom() - POST_HEIGHT, POST_WIDTH, POST_HEIGHT}),
                {.color = BRASS_DARK});
            front->fill(Path::rect(Rect{x - POST_WIDTH / 2, wall.bottom() - POST_HEIGHT, POST_WIDTH / 2,
                                        POST_HEIGHT}),
                        {.color = BRASS});
            front->fill(Path::circle({x, wall.bottom() - POST_HEIGHT}, POST_WIDTH * 0.9), {.color = BRASS});
        }
    }

    if (!compact) return;
    const std::vector<std::pair<std::string, Rect>> visitors{{"rabbit", slots.front()},
                                                             {"panda", slots.back()}};
    for (const auto& [id, slot] : visitors) {
        const auto customer = picture.add<Customer>({.touchable = false}, id);
        customer->idle();
        const Rect body = customer->boundsIn(picture);
        const double scale = (wall.height - MARGIN) / body.height;
        customer->setScale(scale);
        const Rect scaled = customer->boundsIn(picture);
        customer->setPosition(customer->position() +
                              Point{slot.center().x - scaled.center().x, wall.bottom() - scaled.bottom()});
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZideviZadeda>(std::move(gameData), host);
}

}  // namespace velko::zidevizadeda
