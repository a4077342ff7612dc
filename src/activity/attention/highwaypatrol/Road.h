#pragma once

#include <array>

namespace velko::highwaypatrol {

/// The road is drawn in lines, from 0 on the bottom edge of the screen to the horizon.
inline constexpr int ROAD_LINES = 150;
/// The line on which the truck stands.
inline constexpr int PLAYER_LINE = 8;

/// The course of the road in perspective: where each line lies, and which of two stripes it shows. Straight
/// and curved stretches come over the horizon in turns.
class Road {
public:
    struct Line {
        /// Of its middle, from the middle of the screen.
        double shift = 0;
        bool striped = false;
    };

    explicit Road(int screenHeight);

    /// How large things are on a line.
    static double scaleAt(double line);

    /// One frame. The stripes come nearer by `speed`, the next stretch by one line.
    void update(int speed);
    const Line& line(int index) const { return _lines.at(index); }

private:
    enum Stretch { CURVED_LEFT = -1, STRAIGHT = 0, CURVED_RIGHT = 1 };

    void layOut();

    std::array<double, ROAD_LINES> _zMap{};
    std::array<Line, ROAD_LINES> _lines;
    int _texOffset = 0;
    int _segmentY = ROAD_LINES;  ///< the line at which the next stretch begins
    Stretch _stretch = STRAIGHT;
    Stretch _nextStretch = STRAIGHT;
};

}  // namespace velko::highwaypatrol
