#include "Cannon.h"

#include "engine/display/Image.h"

namespace velko::galaxypals {
namespace {

/// How far the body reaches above the turning point.
constexpr double BODY_TOP = 50;

}  // namespace

Cannon::Cannon() {
    _barrel = add<Image>({.anchor = BOTTOM_CENTER}, "gun_barrel");
    add<Image>({.at = {0, -BODY_TOP}, .anchor = TOP_CENTER}, "cannon_body");
    addNumber({});
}

void Cannon::init(const std::vector<int>& numbers) {
    _numbers.assign(numbers.begin(), numbers.end());
    update();
}

void Cannon::update() {
    if (_numbers.empty()) return;
    setValue(_numbers.front());
    _numbers.pop_front();
}

}  // namespace velko::galaxypals
