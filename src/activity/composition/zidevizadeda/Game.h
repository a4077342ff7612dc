#pragma once

#include <array>
#include <vector>

#include "Pieces.h"
#include "activity/common/Customer.h"
#include "app/view/base/BaseGame.h"

namespace velko::zidevizadeda {

/// A customer brings a painting with a hole in it to the desk, and the player picks, from a row of pieces cut
/// in the hole's shape, the one that belongs there. One pick ends the round, right or wrong.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Takes the next painting and cuts its hole; nothing shows yet. The level gives the number of pieces.
    void prepare(int level) override;
    void clearGame() override;

    const PhotoFrame& photo() const { return *_photo; }
    /// Those of the round, left to right once they are dealt.
    std::vector<const Piece*> candidates() const;
    const Customer* customer() const { return _customer.get(); }
    /// Whether a piece may be picked.
    bool takesPicks() const { return _takesPicks && isPlaying(); }
    double deskY() const { return _desk->y(); }
    /// Where a customer stands at the desk, by the middle of its feet, which the desk hides.
    Point customerSpot() const;
    /// Where the round's painting hangs, by its top-left corner.
    Point paintingSpot() const;

private:
    void addWindow(const Rect& paintings);
    void build() override;
    /// The customer and the painting come in, and the pieces follow.
    void init(int level) override;
    void deal();
    void press(Piece& piece);
    void pick(Piece& piece);
    void judge(Piece& piece, Point start);
    void leave(Result result);
    void putAway();

    Ring<Ptr<Customer>> _customers{Customer::fromData()};
    Ring<Ptr<PhotoFrame>> _photos;
    std::array<Ptr<Piece>, NUM_CANDIDATES> _pool;
    std::vector<int> _blocks;
    Ptr<Node> _customerLayer;
    Ptr<Image> _desk;
    Ptr<Node> _pieceLayer;

    Ptr<Customer> _customer;
    Ptr<PhotoFrame> _photo;
    int _count = 0;
    bool _takesPicks = false;
    Scope _round{this};
};

}  // namespace velko::zidevizadeda
