#include "app/view/base/Feedback.h"

#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double BONUS_FONTSIZE = 96;
constexpr Color BONUS_COLOR = 0xFFFF00;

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
    auto label =
        layer.add<Text>({.at = at, .anchor = CENTER}, std::move(points),
                        TextStyle{.font = Font::score, .size = BONUS_FONTSIZE, .color = BONUS_COLOR});
    riseAndVanish(*label, rise);
    return label;
}

}  // namespace velko
