/*
 * Works out what can be seen on the stage from the node tree alone, without a rendered picture. It
 * lists the showing nodes from back to front, cuts a text's box down to the part in view, and
 * drops the text if a later node covers that part. `isReachable` uses the same order to judge a
 * touch.
 */
#include "drive/Sight.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

void collectShowing(Node& node, std::vector<Node*>& nodes) {
    // A hidden node takes its whole subtree with it. Parents come before their children, so a
    // later entry is drawn over an earlier one.
    if (!node.visible()) return;
    nodes.push_back(&node);
    for (const auto& child : node.children()) collectShowing(*child, nodes);
}

double opacityOf(const Node& node) {
    // Alphas multiply up the tree: 0.5 inside 0.5 gives 0.25.
    return node.alpha() * (node.parent() ? opacityOf(*node.parent()) : 1);
}

Rect onStage(const Node& node, const Rect& local) {
    return node.transformTo(engine().stage()).map(local);
}

/// What the stage and the clip rectangles above a node leave of a box.
Rect unclipped(const Node& node, const Rect& box) {
    const Rect left = node.clipRect() ? box.intersection(onStage(node, *node.clipRect())) : box;
    return node.parent() ? unclipped(*node.parent(), left) : left.intersection(stageRect());
}

// Judges one node by itself, so a text behind two quads that each cover half of it still counts as
// visible.
bool hides(const Node& node, const Rect& box) {
    const auto* quad = dynamic_cast<const Quad*>(&node);
    const auto* image = dynamic_cast<const Image*>(&node);
    if (!quad || (image && !image->texture().opaque()) || opacityOf(node) < 1) return false;
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad->corners();
    return std::min({topLeft.alpha, topRight.alpha, bottomLeft.alpha, bottomRight.alpha}) >= 1 &&
           unclipped(node, onStage(node, {{}, quad->size()})).inflated(1).contains(box);
}

}  // namespace

std::vector<Node*> showingNodes() {
    std::vector<Node*> nodes;
    collectShowing(engine().stage(), nodes);
    return nodes;
}

std::vector<SeenText> visibleTexts() {
    const std::vector<Node*> nodes = showingNodes();
    std::vector<SeenText> texts;
    for (auto node = nodes.begin(); node != nodes.end(); ++node) {
        const auto* text = dynamic_cast<const Text*>(*node);
        if (!text || text->text().empty() || opacityOf(*text) <= 0) continue;
        const Rect box = onStage(*text, text->textBounds());
        const Rect inView = unclipped(*text, box);
        const auto hidesIt = [&inView](const Node* above) { return hides(*above, inView); };
        if (!inView.empty() && std::none_of(node + 1, nodes.end(), hidesIt)) {
            // The box is the full one, not the part in view, so its centre may lie outside a clip
            // rectangle.
            texts.push_back({text->text(), box, text});
        }
    }
    return texts;
}

bool isReachable(const SeenText& text) {
    const Node* hit = engine().stage().hitTest(text.box.center());
    const std::vector<Node*> nodes = showingNodes();
    // Compares places in the drawing order: for a text at 7, a hit on its button at 5 passes and
    // one on a popup at 9 does not.
    return hit && std::ranges::find(nodes, hit) <= std::ranges::find(nodes, text.node);
}

}  // namespace velko
