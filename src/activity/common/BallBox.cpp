#include "BallBox.h"

#include <algorithm>

#include "app/util/Strings.h"
#include "app/view/base/BaseDashBoard.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace velko {
namespace {

constexpr Filter SELECTED_GLOW = Filter::glow(0xFFFF00, 12, 1, 5);
/// The lid reaches this far above the stage, so that nothing squeezed against it can slip over it.
constexpr double LID_THICKNESS = 1000;

}  // namespace

void LetterBall::build() {
    _ball = add<Image>({.anchor = CENTER}, _look.picture);
    _ball->setSize({2 * _look.radius, 2 * _look.radius});
    // A neighbour's corner must not take a tap meant for this ball.
    _ball->hitOpaquePixelsOnly();
    // The body turns the ball as it rolls; its picture, lit from the top left and shaded below, stays
    // upright, so that only the letter turns and the disc never reaches past what it covers.
    eachFrame([this] { _ball->setRotation(-rotation()); });
    TextStyle style = _look.letter;
    style.box = {2 * _look.radius, 2 * _look.radius};
    _text = add<Text>({.anchor = CENTER}, "", style);
    _text->setTouchable(false);
}

void LetterBall::init(std::string letter, Color tint) {
    _letter = std::move(letter);
    _text->setText(upperCase(_letter));
    _ball->setColor(tint);
}

void LetterBall::setSelected(bool selected) {
    _selected = selected;
    setFilter(selected ? std::optional(SELECTED_GLOW) : std::nullopt);
}

void BallBox::reset(double floorY) {
    clear();
    _floorY = floorY;
    _world = physics::World({.gravity = {0, GRAVITY}});
    const double width = stageRect().width;
    // The side walls rise from the floor to the lid, below the dashboard.
    const double lid = top();
    const std::array<Rect, WALL_PICTURES> walls{{{0, lid, _wallThickness, floorY - lid},
                                                 {width - _wallThickness, lid, _wallThickness, floorY - lid},
                                                 {0, floorY, width, _wallThickness}}};
    const auto body = _world.add(physics::BodyKind::fixed);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        _wallPicture(*this, walls[i], i + 1 == walls.size());
        body->addBox(walls[i], BOUNCY);
    }
    // Unseen: what piles up stays clear of the dashboard, where its balls could be neither read nor tapped.
    body->addBox({0, top() - LID_THICKNESS, width, LID_THICKNESS}, BOUNCY);
}

void BallBox::clear() {
    removeBalls();
    removeChildren();
    _world.clear();
}

void BallBox::removeBalls() {
    for (const auto& ball : std::exchange(_balls, {})) {
        if (ball->body) _world.remove(*std::exchange(ball->body, nullptr));
        ball->removeFromParent();
    }
    _selection.clear();
}

void BallBox::drop(const Ptr<LetterBall>& ball, int column) {
    const double radius = ball->radius();
    const double x = _wallThickness + 2 * radius * column + radius + rng().uniform(0, radius);
    addChild(ball);
    _balls.push_back(ball);
    ball->body = _world.add(physics::BodyKind::dynamic, {x, top() + radius});
    ball->body->addCircle(radius, BOUNCY).carry(*ball);
}

double BallBox::top() {
    return BaseDashBoard::BOARD_HEIGHT;
}

void BallBox::take(const Ptr<LetterBall>& ball) {
    if (ball->body) _world.remove(*std::exchange(ball->body, nullptr));
    std::erase(_balls, ball);
    std::erase(_selection, ball);
}

bool BallBox::toggle(LetterBall& ball) {
    const auto picked = std::ranges::find(_selection, &ball, &Ptr<LetterBall>::get);
    if (picked == _selection.end()) {
        ball.setSelected(true);
        _selection.push_back(std::static_pointer_cast<LetterBall>(ball.shared_from_this()));
        return true;
    }
    ball.setSelected(false);
    _selection.erase(picked);
    return false;
}

void BallBox::unselectAll() {
    for (auto ball = _selection.rbegin(); ball != _selection.rend(); ++ball) (*ball)->setSelected(false);
    _selection.clear();
}

}  // namespace velko
