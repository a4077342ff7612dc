#include <algorithm>
#include <memory>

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

// The tutorial shows the museum too.
Setup ZideviZadeda::setup() {
    const Backdrop museum{.fit = Fit::top, .scale = 2, .veil = std::nullopt};
    return {
        .backdrop = museum,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {.points = CORRECT_SCORE},
                 .onFail = {.points = WRONG_SCORE},
                 .retry = Retry{}},
        .tutorial = {.backdrop = museum},
    };
}

std::vector<Scene> ZideviZadeda::scenes(Tutorial& tutorial) {
    // While the museum is told of, a customer waits at the desk with a damaged painting, as in play, though
    // with no pieces: the last of the queue, so that the one who comes in with the round is another. They go
    // before the round starts.
    const auto waiting = std::make_shared<Ptr<Node>>();
    const auto showWaiting = [&tutorial, waiting] {
        const Game& demo = dynamic_cast<const Game&>(tutorial.demo());
        Node& layer = tutorial.gameContainer();
        const auto& children = layer.children();
        const auto at = std::find_if(children.begin(), children.end(),
                                     [&demo](const Ptr<Node>& child) { return child.get() == &demo; });
        *waiting = make<Node>();
        (*waiting)->setTouchable(false);
        (*waiting)->setPosition(demo.position());
        layer.addChildAt(*waiting, static_cast<std::size_t>(at - children.begin()));
        std::vector<Texture> photos = textures("photo_");
        std::erase_if(photos, [&demo](const Texture& photo) { return photo == demo.photo().texture(); });
        const int index = demo.photo().index() + 1;
        const auto painting = (*waiting)->add<PhotoFrame>(rng().pick(photos), index);
        painting->updateMask(index % MASK_COUNT);
        painting->setPosition(demo.paintingSpot());
        const auto customer = (*waiting)->add<Customer>(Customer::fromData().back()->id());
        customer->setPosition(demo.customerSpot());
        customer->idle();
    };
    const auto hideWaiting = [waiting] {
        if (*waiting) (*waiting)->removeFromParent();
        waiting->reset();
    };
    return {
        {.enter = showWaiting, .leave = hideWaiting},
        {.enter = tutorial.start(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton},
    };
}

// A gallery wall above the band, from edge to edge: the paintings hang under their lamps, the middle one with
// a hole, the others whole, and a rope on brass posts keeps the visitors back. As many hang side by side as
// fill the wall at the height the strip gives them, an odd number so that the damaged one is in the middle.
void ZideviZadeda::arrangeTitle(Node& picture) {
    constexpr double MARGIN = 12;
    constexpr double FRAME_ROOM = 1.02;  // of a slot's width, for each unit of the paintings' height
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
    const Rect wall = titleQuarter();
    const Rect area = titleArea(MARGIN);
    const int fitting = std::max(3, static_cast<int>(area.width / (area.height * FRAME_ROOM)));
    // A short strip hangs fewer paintings, and two customers wait beside them with their own.
    constexpr double SHORT_STRIP = 200;
    const bool compact = wall.height < SHORT_STRIP;
    const int frames = compact ? 3 : std::min(5, fitting % 2 == 0 ? fitting - 1 : fitting);
    const double slot = std::floor(std::min(area.height * 1.4, area.width / frames));
    const auto centreOf = [&](int i) { return area.center().x + (i - frames / 2) * slot; };

    const auto back = picture.add<Shape>({.touchable = false});
    back->fill(Path::rect(wall), {.color = WALL});
    for (double x = STRIPE; x < wall.width; x += 2 * STRIPE) {
        back->fill(Path::rect(Rect{x, 0, STRIPE, wall.height}), {.color = WALL_STRIPE});
    }
    for (int i = 0; i < frames; ++i) {
        const double x = centreOf(i);
        back->fill(Path::polygon({{x - slot * 0.12, 0},
                                  {x + slot * 0.12, 0},
                                  {x + slot * 0.55, wall.height},
                                  {x - slot * 0.55, wall.height}}),
                   {.color = GLOW, .alpha = 0.55});
    }
    back->fill(Path::rect(Rect{0, 0, wall.width, RAIL_HEIGHT}), {.color = RAIL});

    const std::vector<Texture> photos = rng().shuffled(textures("photo_"));
    for (int i = 0; i < frames; ++i) {
        const int side = i - frames / 2;
        const auto frame =
            picture.add<PhotoFrame>(photos.at((i + frames / 2 + 1) % frames % photos.size()), i);
        if (side == 0) {
            // The hole, drawn bolder for its small size: torn canvas round a shadowed depth.
            constexpr double TEAR_MARGIN = 30;
            const int type = rng().below(MASK_COUNT);
            frame->updateMask(type);
            frame->add<Image>(
                {.at = frame->maskPosition() - Point{TEAR_MARGIN, TEAR_MARGIN}, .touchable = false},
                "title_tear_" + std::to_string(type));
        }
        frame->fitInto(Rect{centreOf(i) - slot / 2, area.y, slot, area.height});
    }

    const auto front = picture.add<Shape>({.touchable = false});
    for (int i = 0; i < frames; ++i) {
        const double x = centreOf(i);
        front->fill(Path::rect(Rect{x - slot * 0.12, 0, slot * 0.24, RAIL_HEIGHT + 3}, 3), {.color = LAMP});
    }
    const double hook = wall.bottom() - POST_HEIGHT + POST_WIDTH;
    std::vector<double> posts;
    for (int i = 0; i <= frames; ++i) posts.push_back(centreOf(i) - slot / 2);
    posts.front() = wall.x + 2 * POST_WIDTH;
    posts.back() = wall.right() - 2 * POST_WIDTH;
    for (std::size_t i = 0; i + 1 < posts.size(); ++i) {
        const double middle = (posts[i] + posts[i + 1]) / 2;
        front->stroke(Path::line({posts[i], hook}, {posts[i], hook})
                          .quadTo({middle, hook + 2 * ROPE_SAG}, {posts[i + 1], hook}),
                      {.color = ROPE, .width = 6});
    }
    for (const double x : posts) {
        front->fill(
            Path::rect(Rect{x - POST_WIDTH / 2, wall.bottom() - POST_HEIGHT, POST_WIDTH, POST_HEIGHT}),
            {.color = BRASS_DARK});
        front->fill(
            Path::rect(Rect{x - POST_WIDTH / 2, wall.bottom() - POST_HEIGHT, POST_WIDTH / 2, POST_HEIGHT}),
            {.color = BRASS});
        front->fill(Path::circle({x, wall.bottom() - POST_HEIGHT}, POST_WIDTH * 0.9), {.color = BRASS});
    }

    if (!compact) return;
    const double room = centreOf(0) - slot / 2 - wall.x;
    const std::vector<std::pair<std::string, double>> visitors{{"rabbit", wall.x + room / 2},
                                                               {"panda", wall.right() - room / 2}};
    for (const auto& [id, x] : visitors) {
        const auto customer = picture.add<Customer>({.touchable = false}, id);
        customer->idle();
        const Rect body = customer->boundsIn(picture);
        const double scale = (wall.height - MARGIN) / body.height;
        customer->setScale(scale);
        const Rect scaled = customer->boundsIn(picture);
        customer->setPosition(customer->position() +
                              Point{x - scaled.center().x, wall.bottom() - scaled.bottom()});
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZideviZadeda>(std::move(gameData), host);
}

}  // namespace velko::zidevizadeda
