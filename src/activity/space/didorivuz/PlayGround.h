#pragma once

#include "Patterns.h"
#include "engine/display/Image.h"

namespace velko::didorivuz {

/// A plate with a pattern of shapes on a grid.
class Saucer : public Node {
public:
    static constexpr double SEAT_WIDTH = 120;

    explicit Saucer(bool isSatellite = true) : _isSatellite(isSatellite) {}

    void drawPattern(const Pattern& pattern, int cols);

    bool isCorrect = false;
    /// Its place on the orbit, in radians.
    double angle = 0;

private:
    void build() override;

    bool _isSatellite;
    Ptr<Node> _layer;
};

class PlayGround;

/// A saucer was picked: whether it carries the pattern to find.
struct Pick {
    bool success;
    const Saucer* saucer;
};
inline constexpr Event<Pick> LEVEL_END{"level_end"};

/// A centre saucer and three saucers circling it on an orbit, which spin from the fifth level on. A touch on
/// a circling saucer picks it and stops them.
class PlayGround : public Node {
public:
    static constexpr double MAX_RADIUS = 220;

    /// Draws a set, and sets the saucers going where they were.
    void make(const Problems& problems, const LevelData& level);

    bool isRotation() const { return _isRotation; }
    bool isPlaying() const { return _isPlaying; }
    const std::vector<Ptr<Saucer>>& saucers() const { return _saucers; }
    const Saucer& centre() const { return *_centre; }

private:
    void build() override;
    void onEnterFrame();
    void placeOnOrbit(Saucer& saucer);

    Ptr<Saucer> _centre;
    std::vector<Ptr<Saucer>> _saucers;
    bool _isRotation = false;
    bool _isPlaying = false;
};

}  // namespace velko::didorivuz
