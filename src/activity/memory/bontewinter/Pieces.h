#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/display/Clip.h"

namespace velko::bontewinter {

/// A globe's radius in design units; things stand on it with their bottom centre.
inline constexpr double RADIUS = 180;

/// The point at a place (in quarter slices) and distance from a globe's centre, and the turn that stands a
/// thing upright there.
Point pointAt(double quarter, double distance);
double uprightAt(double quarter);
/// Puts a node on a globe.
void standOn(Node& node, double quarter, double offset = 0);

/// The picture of a ball of any kind, 0 to 7.
std::string ballPicture(int kind);

/// The boy, walking one way or the other or standing, with the balls he carries stacked over his head.
class Boy : public Node {
public:
    enum class Facing { idle, left, right };

    void face(Facing facing);
    void carry(const std::vector<int>& kinds);
    /// How far he reaches above the ground with so many balls over his head.
    static double reach(int balls);

private:
    void build() override;

    std::vector<Ptr<Clip>> _clips;
    Ptr<Node> _stack;
};

/// The girl by her house: she holds up her lists over her head and keeps what she is given.
class Girl : public Node {
public:
    void setLists(const std::vector<std::vector<int>>& lists);
    void showLists();
    void receive(int list);
    void reset();

private:
    void build() override;

    std::vector<std::vector<int>> _lists;
    std::vector<Ptr<Node>> _decks;
    Ptr<Node> _holding;
    double _height = 0;
};

}  // namespace velko::bontewinter
