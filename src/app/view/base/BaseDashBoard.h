#pragma once

#include "engine/assets/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Node.h"

namespace velko {

class Text;

/// In the order of the "dashboard" list of config/activity.json.
enum class Label { level, score, time, trial, moves, goal, you, ai, game, hole, stroke };

/// One box of the bar: a label and a number, such as "LEVEL  2 / 10".
struct DashBox {
    Label label;
    /// May be left out for the level, score, time and trial, which the activity knows.
    std::function<int()> value;
    /// Shown behind " / ".
    std::function<int()> limit;
    /// Shorthand for a limit that is the flow's number of levels or trials.
    bool showsLimit = false;
    std::string separator = "  ";
    /// A label that reads the same in every language, in place of the application's text for `label`.
    std::string text;
};

struct DashBoardLayout {
    std::optional<DashBox> left;
    std::optional<DashBox> center = DashBox{Label::time};
    std::optional<DashBox> right = DashBox{Label::score};
    /// At the middle of the screen's bottom edge, without a plate.
    std::optional<DashBox> bottom;
    double opacity = 0.5;
};

/// The bar of play information at the top of the screen.
class BaseDashBoard : public Node {
public:
    static constexpr double BOARD_HEIGHT = 64;

    /// Where the back control stands over a game, whatever the layout: in the top-left corner, which no box
    /// covers, or, where the play needs that corner for its pieces, in the gap of the top row between the
    /// left box and the centre one. Both lie within the bar's height.
    static Rect backControlBox(bool inCorner = true);

    /// Every box needs its `value`. `labels` are the application's texts, by `Label`.
    BaseDashBoard(const DashBoardLayout& layout, Json labels);

    /// Reads all values anew.
    void update();

private:
    struct Display {
        DashBox box;
        std::string label;
        Ptr<Text> text;
    };

    void addBox(const DashBox& box, double x, double opacity);
    void addDisplay(const DashBox& box, Point at);

    Json _labels;
    std::vector<Display> _displays;
};

}  // namespace velko
