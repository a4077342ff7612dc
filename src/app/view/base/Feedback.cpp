#include "app/view/base/Feedback.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double BONUS_FONTSIZE = 96;
constexpr Color BONUS_COLOR = 0xFFFF00;

TextStyle pointsStyle() {
    return {.font = Font::score, .size = BONUS_FONTSIZE, .color = BONUS_COLOR};
}

}  // namespace

Seconds riseAndVanish(Node& node, const Rise& rise) {
    node.setTransient();
    node.setTouchable(false);
    Tween& way = node.tween(node, rise.duration).by(Y, -rise.distance).ease(rise.ease);
    if (rise.fades) way.to(ALPHA, 0);
    way.then([&node] { node.removeFromParent(); });
    return rise.duration;
}

Seconds showVerdict(Node& layer, Point at, Result result, const Rise& rise) {
    const char* sign = result == SUCCESS ? "icon_correct" : "icon_wrong";
    return riseAndVanish(*layer.add<Image>({.at = at, .anchor = CENTER}, sign), rise);
}

Ptr<Node> showPoints(Node& layer, Point at, std::string points, const Rise& rise) {
    auto label = layer.add<Text>({.at = at, .anchor = CENTER}, std::move(points), pointsStyle());
    riseAndVanish(*label, rise);
    return label;
}

Point pointsOnStage(Point at, const Rise& rise) {
    // Every figure of the face is as tall as the others.
    const double halfHeight = make<Text>("+0", pointsStyle())->localBounds().height / 2;
    return {at.x, std::max(at.y, rise.distance + halfHeight)};
}

}  // namespace velko
