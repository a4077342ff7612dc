#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/ui/Button.h"

namespace velko::donutslamdunk {
namespace {

/// The width of a column. The first and the last of the screen stay empty.
constexpr double TILE_SIZE = 128;
/// The share of the hands that shows above the bottom edge.
constexpr double BASKET_SHOWN = 0.9;
constexpr Seconds CUT_TIME = 0.5s;
/// What is left of a cut rope, as a share of its texture.
constexpr double CUT_RATIO = 0.1;
constexpr Seconds SINK_TIME = 0.5s;

struct Donuts {
    Ring<Texture> pictures{textures("donut_")};
};

}  // namespace

Texture nextDonut() {
    return sharedByActivity<Donuts>().pictures.next();
}

void Game::build() {
    for (const Anchor side : {TOP_LEFT, TOP_RIGHT}) {
        const auto wall = add<Image>({.at = stageRect().at(side), .anchor = side}, "candy_color");
        wall->tile({wall->size().width, scaledHeight()});
    }
    // A tap anywhere cuts the rope, so the rope and the hands, which hang from the top and stand below the
    // bottom edge, are only seen.
    _rope = add<Image>({.anchor = TOP_CENTER, .touchable = false}, "rope_source");
    _donut = add<Image>({.anchor = CENTER}, "donut_0");
    _basket = add<Image>({.anchor = TOP_CENTER, .touchable = false}, "catching_hand");

    const Rect area = belowDashboard();
    const auto cutArea = add<Button>({.at = area.origin(), .alpha = 0}, make<Quad>(area.size()));
    listen(*cutArea, TRIGGERED, [this] { onCutTheRope(); });
    eachFrame([this] { advance(); });
}

void Game::prepare(int /*level*/) {
    setPlaying(false);
    _try.cancel();
    const int column = _basketPositions.next() + 1;
    _basket->setPosition({(column + 0.5) * TILE_SIZE, scaledHeight() - BASKET_SHOWN * _basket->height()});
    _donut->setTexture(nextDonut());
    _donut->setAlpha(1);

    const double radius = _donut->size().width / 2;
    _swing.emplace(
        Swing::Layout{stageRect().size(), _basket->bounds(), radius, Swing::dropFor(scaledHeight(), radius)});
    _swing->donut().carry(*_donut);
    _rope->setPosition(_swing->ropePosition());
    drawRope();
}

void Game::onCutTheRope() {
    if (!isPlaying() || !_swing->connected()) return;
    _swing->cut();
    _try.animate(CUT_TIME, [this, length = _rope->size().height](double progress) {
        setRopeLength(std::lerp(length, CUT_RATIO * _rope->texture().height(), progress));
    });
}

void Game::advance() {
    if (!isPlaying()) return;
    const Swing::Outcome outcome = _swing->step();
    if (_swing->connected()) drawRope();
    if (outcome == Swing::Outcome::open) return;

    setPlaying(false);
    const bool caught = outcome == Swing::Outcome::caught;
    if (caught) takeDonutAway();
    report(resultOf(caught));
}

void Game::takeDonutAway() {
    for (const auto& piece : {_basket, _donut}) _try.tween(*piece, SINK_TIME).by(Y, _basket->height());
    // Its top stands higher than the fingertips, and would stay in sight.
    _try.tween(*_donut, SINK_TIME).to(ALPHA, 0).ease(ease::quintIn);
}

void Game::drawRope() {
    const Point toDonut = _donut->position() - _rope->position();
    setRopeLength(toDonut.length());
    _rope->setRotation(toDonut.angle() - PI / 2);
}

void Game::setRopeLength(double length) {
    _rope->tile({_rope->texture().width(), length});
}

}  // namespace velko::donutslamdunk
