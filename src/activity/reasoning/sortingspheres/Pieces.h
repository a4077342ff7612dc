#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/display/Image.h"

namespace velko::sortingspheres {

/// One coloured sphere: its colour is its type, the number of its picture among the "sphere_" ones.
class Sphere : public Node {
public:
    /// The pitch of the places in a tube.
    static constexpr double DIAMETER = 80;

    explicit Sphere(int type) : _type(type) {}

    int type() const { return _type; }

private:
    void build() override;

    int _type;
};

/// One test tube, whose origin is the middle of its top edge: the glass, its spheres from the bottom up, and
/// the glass's front over them. A lifted sphere rises to the top edge.
class TestTube : public Node {
public:
    static constexpr double TUBE_WIDTH = 128;
    static constexpr double TUBE_HEIGHT = 410;
    static constexpr Seconds MOVE_TIME = 0.2s;

    const std::vector<Ptr<Sphere>>& spheres() const { return _spheres; }

    using Node::add;
    /// Puts a sphere on top: it shows at the top edge and glides down to its place.
    void add(const Ptr<Sphere>& sphere);
    /// Takes the top sphere out.
    Ptr<Sphere> remove();
    /// Lifts the top sphere to the top edge, and lets it back down.
    void popUp();
    void putDown();
    void clear();

    /// Where the k-th sphere from the bottom rests, below the top edge.
    static double restingY(int k) { return (4 - k) * Sphere::DIAMETER; }

private:
    void build() override;
    void glide(Sphere& sphere, double y);

    std::vector<Ptr<Sphere>> _spheres;
    Ptr<Node> _container;
};

}  // namespace velko::sortingspheres
