#include "activity/LayoutWatch.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>

#include "activity/common/ScrollingBelt.h"
#include "app/SceneManager.h"
#include "app/view/base/BaseDashBoard.h"
#include "drive/ScriptedPlayer.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Text.h"
#include "engine/display/Texture.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

using State = BaseActivity::State;

/// Looking at every frame would cost more and see little more.
constexpr int FRAMES_APART = 5;
/// Slower than this, in units a second, a piece stays where it is: it sinks or drifts, but it does not pass
/// by, slide in or follow a finger.
constexpr double STAYING_SPEED = 60;
/// A piece faded further than this is not judged.
constexpr double LEAST_OPACITY = 0.5;
/// Points can still be read when fainter.
constexpr double LEAST_LABEL_OPACITY = 0.2;
/// Rounding: a piece that ends this close beyond an edge still lies on the stage.
constexpr double EDGE_SLACK = 1;
/// Two points labels overlap when they share a box at least this wide and high.
constexpr double LABEL_OVERLAP = 4;

const std::set<std::string, std::less<>> ENGINE_CLASSES{
    "Armature",  "Button",     "Clip",          "FlipCard",        "Image",  "ListView",
    "Navigator", "Node",       "PageIndicator", "ParticleEmitter", "Picker", "PixelImage",
    "Quad",      "RadioGroup", "ScrollView",    "Selector",        "Shape",  "Spinner",
    "TabBar",    "Text",       "TextInput"};

std::string className(const Node& node) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 ? name.get() : typeid(node).name();
    const auto last = full.rfind("::");
    return last == std::string::npos ? full : full.substr(last + 2);
}

/// By the nearest class of the game's own at or above it, and its own class: "Block/Image".
std::string describe(const Node& piece, const Node& game) {
    std::string own = className(piece);
    for (const Node* node = &piece; node; node = node->parent()) {
        std::string name = className(*node);
        if (!ENGINE_CLASSES.contains(name)) return node == &piece ? own : name.append("/").append(own);
        if (node == &game) break;
    }
    return own;
}

bool isPointsText(const std::string& text) {
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
    return text.find_first_not_of("0123456789", 1) == std::string::npos;
}

/// A number of points that rises by itself, which is judged as a label.
bool isFloatingPoints(const Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    return text && isPointsText(text->text()) && text->isTweening();
}

/// Of a picture's pixels, those at least this opaque are seen: a faint shadow or a clear margin is not.
constexpr double SEEN_ALPHA = 0.25;

/// The corners of the smallest convex polygon around the points, in turn.
std::vector<Point> convexHull(std::vector<Point> points) {
    std::ranges::sort(points, [](Point a, Point b) { return std::pair{a.x, a.y} < std::pair{b.x, b.y}; });
    const auto turnsLeft = [](Point a, Point b, Point c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Point> hull;
    // The lower chain left to right, then the upper one back.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Point point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

/// The convex outline of the pixels of a texture that can be seen, in its own units, or nothing if none can.
/// A turned picture is judged by where its outline turns to, not by its turned box: a disc in the corners of
/// its square stays where it is as it turns.
std::optional<std::vector<Point>> seenOutline(const Texture& texture) {
    struct Known {
        std::weak_ptr<Bitmap> bitmap;
        std::optional<std::vector<Point>> seen;
    };
    static std::map<std::pair<const Bitmap*, std::array<double, 4>>, Known> known;
    const Size size = texture.size();
    std::vector<Point> whole{{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    const Rect& pixels = texture.pixels();
    const auto key =
        std::pair{texture.bitmap().get(), std::array{pixels.x, pixels.y, pixels.width, pixels.height}};
    // One that is drawn on changes under the eye; it is taken whole.
    if (texture.bitmap()->edited() || texture.opaque()) return whole;
    if (const auto found = known.find(key);
        found != known.end() && found->second.bitmap.lock() == texture.bitmap()) {
        return found->second.seen;
    }
    // The ends of each row's seen pixels, whose outline is that of all of them.
    std::vector<Point> ends;
    for (double y = 0; y < texture.height(); ++y) {
        std::optional<double> first;
        double last = 0;
        for (double x = 0; x < texture.width(); ++x) {
            if (texture.alphaAt({x + 0.5, y + 0.5}) < SEEN_ALPHA) continue;
            if (!first) first = x;
            last = x + 1;
        }
        if (first) ends.insert(ends.end(), {{*first, y}, {*first, y + 1}, {last, y}, {last, y + 1}});
    }
    std::optional<std::vector<Point>> seen;
    if (!ends.empty()) seen = convexHull(std::move(ends));
    known[key] = {texture.bitmap(), seen};
    return seen;
}

/// Backgrounds, floors, skies and boards that fill the play: what spans the stage from side to side or from
/// top to bottom. Anything smaller is a piece, however large: a turntable, a safe, a truck.
bool isGround(const Rect& box) {
    const Rect stage = stageRect();
    return box.width >= 0.9 * stage.width || box.height >= 0.9 * stage.height;
}

/// What a node itself draws, on the stage, or nothing if it draws nothing that can be seen.
std::optional<Rect> drawnBox(const Node& node, const Matrix& toStage, double opacity) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        if (text->text().empty()) return std::nullopt;
        return toStage.map(text->textBounds());
    }
    const std::optional<Rect> content = node.content();
    if (!content || content->empty()) return std::nullopt;
    const auto* quad = dynamic_cast<const Quad*>(&node);
    const auto* image = dynamic_cast<const Image*>(&node);
    if (quad && !image) {
        const auto& [a, b, c, d] = quad->corners();
        if (std::max({a.alpha, b.alpha, c.alpha, d.alpha}) * opacity < LEAST_OPACITY) return std::nullopt;
    }
    if (const auto* shape = dynamic_cast<const Shape*>(&node);
        shape && shape->mostOpaque() * opacity < LEAST_OPACITY)
        return std::nullopt;
    if (!image || !image->texture() || isGround(toStage.map(*content))) return toStage.map(*content);
    const std::optional<std::vector<Point>> seen = seenOutline(image->texture());
    if (!seen) return std::nullopt;
    // A stretched picture stretches what is seen of it alike.
    const Size size = image->texture().size();
    const Matrix toContent{content->width / size.width,   0,          0,
                           content->height / size.height, content->x, content->y};
    const Matrix toScreen = toStage * toContent;
    Point least = toScreen.map(seen->front());
    Point most = least;
    for (const Point corner : *seen) {
        const Point at = toScreen.map(corner);
        least = {std::min(least.x, at.x), std::min(least.y, at.y)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
    }
    return Rect::between(least, most);
}

std::string placeOf(const Rect& box) {
    std::ostringstream place;
    place << "at (" << std::lround(box.x) << ", " << std::lround(box.y) << ") " << std::lround(box.width)
          << "x" << std::lround(box.height) << ", " << std::lround(engineTime().count() * 10) / 10.0
          << " s in";
    return place.str();
}

struct DashPlate {
    std::string name;
    /// In the language of the play, so only for the eye.
    std::string label;
    Rect box;
};

/// The label of a box, without its number: "SCORE" of "SCORE  120".
std::string labelOf(const Text& text) {
    const std::string label = text.text().substr(0, text.text().find_first_of("0123456789"));
    return label.substr(0, label.find_last_not_of(' ') + 1);
}

std::vector<DashPlate> dashPlates(const BaseActivity& activity) {
    std::vector<DashPlate> plates;
    if (const Button& back = SceneManager::instance().backControl(); back.showing()) {
        plates.push_back({"the back control", "", back.stageBounds()});
    }
    const BaseDashBoard* board = nullptr;
    const Node* play = activity.game().parent();
    const std::function<void(const Node&)> find = [&](const Node& node) {
        if (!node.visible() || board || &node == play) return;
        if (const auto* found = dynamic_cast<const BaseDashBoard*>(&node)) board = found;
        for (const auto& child : node.children()) find(*child);
    };
    find(activity);
    if (!board) return plates;

    std::vector<const Text*> texts;
    for (const auto& child : board->children()) {
        if (const auto* text = dynamic_cast<const Text*>(child.get()); text && child->visible()) {
            texts.push_back(text);
        }
    }
    for (const auto& child : board->children()) {
        if (!dynamic_cast<const Shape*>(child.get()) || !child->visible()) continue;
        const Rect plate = child->stageBounds().intersection(stageRect());
        const auto shown = std::ranges::find_if(texts, [&](const Text* text) {
            return plate.contains(text->toStage(text->textBounds().center()));
        });
        if (shown == texts.end()) continue;
        const double middle = plate.center().x / stageRect().width;
        const char* side = middle < 0.33 ? "left" : middle < 0.67 ? "centre" : "right";
        plates.push_back({std::string("the ") + side + " box", labelOf(**shown), plate});
        texts.erase(shown);
    }
    // A box without a plate, at the bottom edge.
    for (const Text* text : texts) {
        if (text->text().empty()) continue;
        plates.push_back(
            {"the bottom line", labelOf(*text), text->transformTo(engine().stage()).map(text->textBounds())});
    }
    return plates;
}

struct Misplacement {
    std::string where;
    /// What the box that it lies under reads.
    std::string label;
};

/// Where a box lies that it should not: under each plate that it meets, beyond each edge that it crosses.
std::vector<Misplacement> misplacements(const Rect& box, const std::vector<DashPlate>& plates) {
    std::vector<Misplacement> found;
    for (const DashPlate& plate : plates) {
        const Rect shared = plate.box.intersection(box);
        if (shared.width >= EDGE_SLACK && shared.height >= EDGE_SLACK) {
            found.push_back({"under " + plate.name, plate.label});
        }
    }
    const Rect stage = stageRect();
    if (box.y < stage.y - EDGE_SLACK) found.push_back({"beyond the top edge"});
    if (box.bottom() > stage.bottom() + EDGE_SLACK) found.push_back({"beyond the bottom edge"});
    if (box.x < stage.x - EDGE_SLACK) found.push_back({"beyond the left edge"});
    if (box.right() > stage.right() + EDGE_SLACK) found.push_back({"beyond the right edge"});
    return found;
}

struct Seen {
    const Node* node;
    Rect box;
};

struct Walk {
    bool textsOnly;
    double leastOpacity;
    /// Passing effects, such as a rising label or a burst of sparks, and all under them.
    bool skipsTransient;
};

/// What the clip rectangles and the masks above a piece leave of it, on the stage.
struct Cuts {
    std::optional<Rect> clip;
    /// A mask is judged by its box. A picture seen through one keeps its size as ground: a background seen
    /// through a spotlight is still a background.
    std::optional<Rect> mask;

    /// With those of a node, whose own space `own` maps to the stage.
    Cuts under(const Node& node, const Matrix& own) const {
        Cuts cuts = *this;
        const auto narrow = [](std::optional<Rect>& kept, const Rect& by) {
            kept = kept ? kept->intersection(by) : by;
        };
        if (node.clipRect()) narrow(cuts.clip, own.map(*node.clipRect()));
        if (node.mask()) narrow(cuts.mask, own.map(node.mask()->bounds()));
        return cuts;
    }

    Rect seenOf(Rect box) const {
        if (clip) box = box.intersection(*clip);
        if (mask && !isGround(box)) box = box.intersection(*mask);
        return box;
    }
};

/// The showing nodes under `node` that draw something opaque enough, with what of it the cuts above leave.
/// `toStage` and `opacity` are those of its parent.
void collect(const Node& node, const Matrix& toStage, double opacity, Cuts cuts, const Walk& walk,
             std::vector<Seen>& seen) {
    if (!node.visible() || (walk.skipsTransient && node.isTransient())) return;
    // Endless scenery, whose sections come round from one edge to the other.
    if (!walk.textsOnly && dynamic_cast<const ScrollingBelt*>(&node)) return;
    opacity *= node.alpha();
    const Matrix own = toStage * node.transform();
    cuts = cuts.under(node, own);
    if (opacity >= walk.leastOpacity && (!walk.textsOnly || dynamic_cast<const Text*>(&node))) {
        if (const std::optional<Rect> box = drawnBox(node, own, opacity)) {
            const Rect shown = cuts.seenOf(*box);
            if (!shown.empty()) seen.push_back({&node, shown});
        }
    }
    for (const auto& child : node.children()) collect(*child, own, opacity, cuts, walk, seen);
}

/// All that `collect` finds under `root`, and `root` itself.
std::vector<Seen> collectUnder(const Node& root, const Walk& walk) {
    double opacity = 1;
    Cuts cuts;
    for (const Node* above = root.parent(); above; above = above->parent()) {
        opacity *= above->alpha();
        cuts = cuts.under(*above, above->transformTo(engine().stage()));
    }
    const Matrix toStage = root.parent() ? root.parent()->transformTo(engine().stage()) : Matrix{};
    std::vector<Seen> seen;
    collect(root, toStage, opacity, cuts, walk, seen);
    return seen;
}

/// Of the back control's disc, where a tap must reach it: its middle and four points halfway out.
std::vector<Point> discPoints(const Rect& box) {
    const Point middle = box.center();
    const double half = box.width / 4;
    return {middle, middle + Point{-half, 0}, middle + Point{half, 0}, middle + Point{0, -half},
            middle + Point{0, half}};
}

/// What is drawn after the back control, and so over it, on its box.
std::optional<Seen> drawnOver(const Button& back) {
    const Rect box = back.stageBounds();
    for (const Node* node = &back; node->parent(); node = node->parent()) {
        const auto& siblings = node->parent()->children();
        auto next =
            std::ranges::find_if(siblings, [node](const Ptr<Node>& child) { return child.get() == node; });
        for (++next; next != siblings.end(); ++next) {
            for (const Seen& seen : collectUnder(
                     **next, {.textsOnly = false, .leastOpacity = LEAST_OPACITY, .skipsTransient = false})) {
                if (seen.box.intersects(box)) return seen;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

LayoutWatch::LayoutWatch(Driver& driver) : _driver(driver), _firstFrame(driver.frames()) {
    _hooked = _driver.aroundEachFrame([this](const Action& logic) {
        logic();
        look();
        ++_looked;
    });
    // A play's title is mostly over by the first frame that the watch sees.
    if (const BaseActivity* activity = SceneManager::instance().activity()) lookAtBackControl(*activity);
    _ears.listen(engine().stage(), TOUCH_BEGAN, [this](const Touch& touch) { onTouch(touch); });
}

void LayoutWatch::onTouch(const Touch& touch) {
    const BaseActivity* activity = SceneManager::instance().activity();
    if (!activity || activity->state() != State::gamePlay || !touch.target ||
        !activity->game().contains(*touch.target)) {
        return;
    }
    for (const DashPlate& plate : dashPlates(*activity)) {
        if (plate.box.contains(touch.position)) {
            note("touch under " + plate.name, {touch.position, {1, 1}},
                 "on " + describe(*touch.target, activity->game()) + ", under " + plate.label);
        }
    }
}

std::vector<std::string> LayoutWatch::faults() const {
    std::vector<std::string> lines;
    for (const Fault& fault : _faults) lines.push_back(fault.kind + ": " + fault.where);
    return lines;
}

std::vector<std::string> LayoutWatch::kinds() const {
    std::vector<std::string> kinds;
    for (const Fault& fault : _faults) kinds.push_back(fault.kind);
    return kinds;
}

void LayoutWatch::note(const std::string& kind, const Rect& box, const std::string& detail) {
    if (std::ranges::any_of(_faults, [&](const Fault& fault) { return fault.kind == kind; })) return;
    _faults.push_back({kind, placeOf(box) + (detail.empty() ? "" : ", " + detail)});
}

// From the title to the end of the play, but for the tutorial, which has a control of its own.
void LayoutWatch::lookAtBackControl(const BaseActivity& activity) {
    const State state = activity.state();
    if (state == State::instruction || state == State::gameOver) return;
    const std::string when = state == State::title ? "on the title" : "in play";
    const Button& back = SceneManager::instance().backControl();
    const Rect box = back.stageBounds();
    if (!back.showing()) return note("the back control hidden " + when, box);
    if (!stageRect().contains(box)) note("the back control cut by an edge " + when, box);
    if (const std::optional<Seen> over = drawnOver(back)) {
        note("the back control drawn over " + when, over->box, className(*over->node));
    }
    for (const Point at : discPoints(box)) {
        const Node* hit = engine().stage().hitTest(at);
        if (!hit || !back.contains(*hit)) {
            note("the back control deaf to a tap " + when, {at, {1, 1}},
                 hit ? "the tap reaches " + className(*hit) : "the tap reaches nothing");
            break;
        }
    }
}

void LayoutWatch::look() {
    if (++_frame % FRAMES_APART != 0) return;
    BaseActivity* activity = SceneManager::instance().activity();
    if (activity) lookAtBackControl(*activity);
    if (!activity || activity->state() != State::gamePlay || !activity->game().showing()) {
        _stays.clear();
        _lastBoxes.clear();
        return;
    }
    const BaseGame& game = activity->game();
    const std::vector<DashPlate> plates = dashPlates(*activity);
    const Seconds now = engineTime();
    const double frameTime = FRAMES_APART * FRAME_TIME.count();

    // Whether or not it takes touches: a child reads a number, a figure or a label as well as it touches a
    // piece.
    const std::vector<Seen> pieces =
        collectUnder(game, {.textsOnly = false, .leastOpacity = LEAST_OPACITY, .skipsTransient = true});
    decltype(_stays) stays;
    std::map<const Node*, Rect> boxes;
    for (const auto& [node, box] : pieces) {
        // What lies wholly off the stage is put away, not shown.
        if (isGround(box) || !box.intersects(stageRect()) || isFloatingPoints(*node)) continue;
        boxes[node] = box;
        const auto last = _lastBoxes.find(node);
        if (last == _lastBoxes.end()) continue;
        const Point moved = box.center() - last->second.center();
        const double distance = std::hypot(moved.x, moved.y);
        if (distance > STAYING_SPEED * frameTime) continue;
        for (const auto& [where, label] : misplacements(box, plates)) {
            const auto key = std::pair{node, where};
            const auto stay = _stays.find(key);
            const Seconds since = stay == _stays.end() ? now : stay->second;
            stays[key] = since;
            if (now - since >= STAY) note(describe(*node, game) + " " + where, box, label);
        }
    }
    _stays = std::move(stays);
    _lastBoxes = std::move(boxes);

    const Node& layer = game.parent() ? *game.parent() : static_cast<const Node&>(game);
    const std::vector<Seen> texts = collectUnder(
        layer, {.textsOnly = true, .leastOpacity = LEAST_LABEL_OPACITY, .skipsTransient = false});
    std::vector<Seen> labels;
    for (const Seen& seen : texts) {
        const auto* text = dynamic_cast<const Text*>(seen.node);
        // A game's own label floats by itself; a number that its piece carries does not.
        if (text && (text->isTransient() || isFloatingPoints(*text))) {
            labels.push_back(seen);
        }
    }
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const std::string& shown = dynamic_cast<const Text&>(*label->node).text();
        for (const auto& [where, under] : misplacements(label->box, plates)) {
            std::string said = shown;
            if (!under.empty()) said.append(", under ").append(under);
            note("points label " + where, label->box, said);
        }
        for (auto other = labels.begin(); other != label; ++other) {
            const Rect shared = label->box.intersection(other->box);
            if (shared.width >= LABEL_OVERLAP && shared.height >= LABEL_OVERLAP) {
                const auto& otherText = dynamic_cast<const Text&>(*other->node);
                note("points label on another points label", label->box, shown + " on " + otherText.text());
            }
        }
    }
}

}  // namespace velko
