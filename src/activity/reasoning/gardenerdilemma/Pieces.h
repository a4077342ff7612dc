#pragma once

#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko::gardenerdilemma {

class SeedBag;

/// Moves a packet into `into`, keeping its place on the screen if it stands somewhere already.
void adopt(Node& into, SeedBag& bag);

/// A packet of seeds: the packet, a tear line and a label in the kind's colour with the fruit on it. Its
/// origin is the middle of its bottom edge.
class SeedBag : public Node {
public:
    static constexpr double BAG_WIDTH = 120;
    static constexpr double BG_WIDTH = 100;
    static constexpr double BG_HEIGHT = 130;

    explicit SeedBag(int seed) : _seed(seed) {}

    int seed() const { return _seed; }
    /// The seed's picture, which is what a holder records.
    std::string seedName() const;

private:
    void build() override;

    int _seed;
};

/// A wooden stake in the ground with a board on which one packet is pegged, numbered by its place in the row.
/// Its origin is the middle of the board's bottom edge, where a packet's bottom goes; the stake hangs below.
class SeedHolder : public Node {
public:
    static constexpr double SEAT_WIDTH = 140;
    /// Between the boards of a row.
    static constexpr double GAP = 50;
    static constexpr double SEAT_HEIGHT = 176;

    using Node::add;
    /// An empty seat with the number `index` + 1, that takes packets.
    void setEmpty(int index);
    /// A seed planted in advance: its fruit on a soil plate, which takes no packet.
    void setSeated(int seed);
    /// Puts a packet on the board: moving there in `time` from where it stands, or straight away.
    void add(SeedBag& bag, std::optional<Seconds> time = {});
    /// The packet has been taken off.
    void empty();

    /// The seed that it holds, packet or planted; none when empty.
    std::optional<int> seed() const { return _seed; }
    std::string seedName() const;
    bool placeable() const { return _placeable; }
    /// Shows the verdict on it: the tick when true, the cross when false.
    void setCorrect(bool correct);
    std::optional<bool> isCorrect() const { return _correct; }
    Node& container() const { return *_container; }

private:
    void build() override;

    std::optional<int> _seed;
    bool _placeable = true;
    std::optional<bool> _correct;
    Ptr<Node> _plate;
    Ptr<Image> _seat;
    Ptr<Text> _number;
    Ptr<Node> _container;
    Ptr<Image> _correctIcon;
    Ptr<Image> _wrongIcon;
};

/// A potting bench of two boards: three packets stand on the upper one, a fourth on the lower.
class Shelf : public Node {
public:
    static constexpr double BAG_WIDTH = SeedBag::BAG_WIDTH;
    static constexpr double GAP_X = 20;
    static constexpr double GAP_Y = 200;
    static constexpr int COLS = 3;
    /// From the upper board down to the ground, which the legs reach.
    static constexpr double LEG_LENGTH = 250;

    using Node::add;
    /// Where slot `index` puts the bottom of a packet, in the shelf's space.
    static Point slot(int index);

    /// Puts a packet into a slot: straight away, or moving there in `time` from where it stands.
    void add(SeedBag& bag, int index, std::optional<Seconds> time = {});
    Node& container() const { return *_container; }

private:
    void build() override;

    Ptr<Node> _container;
};

}  // namespace velko::gardenerdilemma
