/*
 * Draws spheres and tubes and glides spheres between heights, without judging whether a move is
 * allowed. `_spheres` and the children of `_container` hold the same spheres, so `add`, `remove`
 * and `clear` change both.
 */
#include "Pieces.h"

#include "engine/display/Image.h"

namespace velko::sortingspheres {
namespace {

constexpr double FRONT_GAP = -5;

}  // namespace

void Sphere::build() {
    add<Image>({.anchor = CENTER}, textures("sphere_").at(_type));
}

void TestTube::build() {
    // The whole glass takes the touch, also where it is clear.
    add<Quad>({.at = {-TUBE_WIDTH / 2, 0}, .alpha = 0}, Size{TUBE_WIDTH, TUBE_HEIGHT});
    add<Image>({.anchor = TOP_CENTER}, "testtube_back");
    _container = add<Node>();
    add<Image>({.at = {FRONT_GAP, 0}, .anchor = TOP_CENTER}, "testtube_front");
}

void TestTube::add(const Ptr<Sphere>& sphere) {
    // Read before the sphere joins the list: the first gets place 0 and rests at 320, the fourth
    // rests at 80.
    const int place = static_cast<int>(_spheres.size());
    _container->addChild(sphere);
    sphere->setPosition({0, 0});
    _spheres.push_back(sphere);
    glide(*sphere, restingY(place));
}

Ptr<Sphere> TestTube::remove() {
    // The tube must not be empty, here as in `popUp` and `putDown`.
    Ptr<Sphere> top = _spheres.back();
    _spheres.pop_back();
    // A glide still running would go on moving the sphere after another tube has taken it.
    top->killTweens();
    top->removeFromParent();
    return top;
}

void TestTube::popUp() {
    glide(*_spheres.back(), 0);
}

void TestTube::putDown() {
    glide(*_spheres.back(), restingY(static_cast<int>(_spheres.size()) - 1));
}

void TestTube::clear() {
    _spheres.clear();
    _container->removeChildren();
}

void TestTube::glide(Sphere& sphere, double y) {
    sphere.tween(sphere, MOVE_TIME).to(Y, y);
}

}  // namespace velko::sortingspheres
