#pragma once

#include "activity/common/Customer.h"
#include "activity/common/MatchTable.h"

namespace velko::fruitparty {

/// A tray of covered fruits, and the animal to whom each collected set flies.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The columns are the size of a set, and the rows the number of kinds.
    void prepare(int level) override;
    void clearGame() override;

    const MatchTable& playground() const { return *_playground; }

private:
    void build() override;
    void init(int level) override;
    void placeTray();
    void welcomeCustomer();
    void deliver(const Texture& picture);
    void feed(Node& fruit);
    void disappoint();
    void dismissCustomer();

    std::vector<Texture> _cardTextures = textures("fruit_");
    Ring<Ptr<Customer>> _customers{Customer::fromData()};
    Ptr<Customer> _currCustomer;
    Ptr<MatchTable> _playground;
    Ptr<Image> _woodBoard;
    Task _cheerUp;
};

}  // namespace velko::fruitparty
