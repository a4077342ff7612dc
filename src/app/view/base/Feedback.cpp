#include "app/view/base/Feedback.h"

#include <algorithm>
#include <vector>

#include "app/view/base/BaseDashBoard.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr double BONUS_FONTSIZE = 96;
constexpr Color BONUS_COLOR = 0xFFFF00;

TextStyle pointsStyle() {
    return {.font = Font::score, .size = BONUS_FONTSIZE, .color = BONUS_COLOR};
}

/// The letters of a label, in its parent's space.
Rect lettersOf(const Text& label) {
    return label.transform().map(label.textBounds());
}

bool isRisingLabel(const Node& node) {
    return node.isTransient() && node.visible() && dynamic_cast<const Text*>(&node);
}

/// Points are read where they float. So a label keeps within the stage, below the dashboard's row, and rises
/// no further than that row; and those still rising in its way give way to it, as it would hide them or
/// catch them up.
Rise clearWay(Text& label, const Rise& rise) {
    Node& layer = *label.parent();
    const Rect stage = stageRect();
    const Rect room =
        layer.transformTo(engine().stage())
            .inverted()
            .map({0, BaseDashBoard::BOARD_HEIGHT, stage.width, stage.height - BaseDashBoard::BOARD_HEIGHT});
    Rect letters = lettersOf(label);
    label.moveBy({std::max(0.0, room.x - letters.x) + std::min(0.0, room.right() - letters.right()),
                  std::max(0.0, room.y - letters.y) + std::min(0.0, room.bottom() - letters.bottom())});
    letters = lettersOf(label);
    Rise clear = rise;
    if (clear.distance > 0) clear.distance = std::min(clear.distance, std::max(0.0, letters.y - room.y));
    const Rect way = letters.united(letters.translated({0, -clear.distance}));
    std::vector<Ptr<Node>> inTheWay;
    for (const auto& other : layer.children()) {
        if (other.get() != &label && isRisingLabel(*other) &&
            lettersOf(dynamic_cast<const Text&>(*other)).intersects(way)) {
            inTheWay.push_back(other);
        }
    }
    for (const auto& other : inTheWay) other->dispose();
    return clear;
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
    riseAndVanish(*label, clearWay(*label, rise));
    return label;
}

Point pointsOnStage(Point at, const Rise& rise) {
    // Every figure of the face is as tall as the others.
    const double halfHeight = make<Text>("+0", pointsStyle())->localBounds().height / 2;
    return {at.x, std::max(at.y, rise.distance + halfHeight)};
}

}  // namespace velko
