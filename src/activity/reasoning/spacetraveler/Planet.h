#pragma once

#include <array>
#include <vector>

#include "engine/display/Image.h"

namespace velko::spacetraveler {

/// A comet of one of four sizes. It turns with its ring; while its planet scatters, it flies straight out.
class Comet : public Image {
public:
    static constexpr int NO_TYPES = 4;

    explicit Comet(int cometIndex, double anglular = 0);

    int cometIndex() const { return _cometIndex; }
    double anglular() const { return _anglular; }
    /// The step a frame while it scatters, in its ring.
    Point step;

private:
    void build() override;

    int _cometIndex;
    double _anglular;
};

/// A turning planet in up to three rings of comets, which its level lays out and sets turning: the ring
/// patterns come round every 15 levels, each round a little faster.
class Planet : public Node {
public:
    static constexpr int NO_PATTERNS = 15;
    static constexpr int NO_RINGS = 3;
    static constexpr double DEFAULT_REVOLUTION_SPEED = 0.02;
    static constexpr double REVOLUTION_SPEED_INCREMENT = 0.01;
    static constexpr double BODY_TURN = 0.02;

    explicit Planet(int level) : _level(level) {}

    int level() const { return _level; }
    /// Takes effect at the next `build`.
    void setLevel(int level) { _level = level; }
    /// Lays out the level's pattern in the rings, which keep the angles they have turned to.
    void buildRings();
    /// Stops the rings and sends their comets straight out, until they have left the screen.
    void scatter();

    /// Those still on the screen, in the order laid out; none before the first `build`.
    const std::vector<Ptr<Comet>>& comets() const { return _comets; }
    bool isScattering() const { return _isScattering; }
    const Node& ring(int index) const { return *_rings.at(index); }
    /// Radians a frame, clockwise.
    double ringTurn(int index) const { return _turns.at(index); }

private:
    void build() override;
    void onEnterFrame();
    void createCometsOnOrbit(int ring, int type, double radius, int pattern, double revAngular);

    int _level;
    Ptr<Image> _body;
    std::array<Ptr<Node>, NO_RINGS> _rings;
    std::array<double, NO_RINGS> _turns{};
    std::vector<Ptr<Comet>> _comets;
    bool _isScattering = false;
};

/// The ring speed of a level, in radians a frame.
double revolutionSpeed(int level);

}  // namespace velko::spacetraveler
