/*
 * Lets a finger carry a piece, then snaps it into place, sends it home or leaves it. The four
 * listeners share one Drag and keep it alive. Picking sets the grip, moving follows it and
 * settling ends it; without a grip, moves and drops do nothing.
 */
#include "activity/common/Drag.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/input/Touch.h"

namespace velko {
namespace {

class Drag {
public:
    Drag(Node& piece, DragRules rules) : _piece(piece), _rules(std::move(rules)) {}

    void pick(const Touch& touch) {
        // A piece still gliding cannot be picked up, or _home would become a point on its way.
        if (_settling.active()) return;
        _home = _piece.position();
        _grip = _piece.position() - touch.in(*_piece.parent());
        if (_rules.comesToFront) _piece.bringToFront();
        if (_rules.onPick) _rules.onPick();
    }

    void move(const Touch& touch) {
        if (!_grip) return;
        _piece.setPosition(touch.in(*_piece.parent()) + *_grip);
        if (_rules.onMove) _rules.onMove();
    }

    void drop(const Touch& touch) {
        move(touch);
        // The piece is moved first, so onDrop judges its final place; onDrop is called unchecked
        // and must be set.
        if (_grip) settle(_rules.onDrop());
    }

    void settle(std::optional<Point> snap) {
        // Emptying the grip here makes a second end or cancel harmless.
        if (!std::exchange(_grip, std::nullopt)) return;
        if (!snap && !_rules.returns) {
            if (_rules.onRest) _rules.onRest(false);
            return;
        }
        _settling = _piece.tween(_piece, snap ? _rules.snapTime : _rules.returnTime)
                        .moveTo(snap.value_or(_home))
                        .then([onRest = _rules.onRest, snapped = snap.has_value()] {
                            if (onRest) onRest(snapped);
                        });
    }

private:
    Node& _piece;
    DragRules _rules;
    Point _home;
    std::optional<Point> _grip;  ///< from the finger to the piece, while it is held
    Task _settling;
};

}  // namespace

void makeDraggable(Node& piece, DragRules rules) {
    const auto drag = std::make_shared<Drag>(piece, std::move(rules));
    piece.listen(TOUCH_BEGAN, [drag](const Touch& touch) { drag->pick(touch); });
    piece.listen(TOUCH_MOVED, [drag](const Touch& touch) { drag->move(touch); });
    piece.listen(TOUCH_ENDED, [drag](const Touch& touch) { drag->drop(touch); });
    piece.listen(TOUCH_CANCELLED, [drag] { drag->settle(std::nullopt); });
}

void keepOnStage(Node& piece) {
    const Point middle = piece.stageBounds().center();
    // A unit inside, as the stage's right and bottom edges lie outside it.
    const Point kept = stageRect().inflated(-1).clamp(middle);
    // The shift is taken between two converted points, as the parent's space may be scaled or
    // moved against the stage.
    if (kept != middle) piece.moveBy(piece.parent()->fromStage(kept) - piece.parent()->fromStage(middle));
}

}  // namespace velko
