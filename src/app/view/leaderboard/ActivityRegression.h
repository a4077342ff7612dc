#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Node.h"

namespace velko {

class AssetManager;

/// The title screen's chart of the latest plays, with an arrow for their trend.
class ActivityRegression : public Node {
public:
    static constexpr int MAX_RECENT_SCORE = 10;
    static constexpr std::string_view PAPER = "paper";
    static constexpr std::string_view ARROW = "regression_arrow";

    /// The hint tells, in the empty chart, what will come there.
    /// Its paper and arrow come from `pictures`.
    ActivityRegression(const AssetManager& pictures, Size size, const std::string& caption,
                       const std::string& hint);

    /// Values from 0 to 100, oldest first. From five on, the arrow shows.
    void plot(const std::vector<int>& scores);

private:
    int slotWidth() const;
    Point pointAt(int slot, int value) const;
    void plotRegressionLine(const std::vector<int>& scores);

    Rect _area;
    /// Where the values lie, from 100 at its top to 0 at its bottom: the area less room for the top dots.
    Rect _scale;
    const AssetManager& _pictures;
    std::string _hint;
};

}  // namespace velko
