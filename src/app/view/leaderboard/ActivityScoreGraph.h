#pragma once

#include "app/model/PlayRecord.h"
#include "app/view/base/ActivityHost.h"
#include "engine/display/Node.h"

namespace velko {

class Shape;

/// Places a play on the bell curve of its game's reference scores, and says what share of players is above
/// it.
class ActivityScoreGraph : public Node {
public:
    /// The line of text stands above a curve of this size, and the colour band below it.
    ActivityScoreGraph(const ActivityHost& host, Size curve);

    void update(const PlayRecord& record);

private:
    Point pointOnCurve(double z) const;
    void plotCurrScorePosition(double z);
    void plotAnnotation(int score, int topPercent);

    const ActivityHost& _host;
    Size _curve;
    Ptr<Shape> _marker;
    Ptr<Node> _annotation;
};

}  // namespace velko
