#pragma once

#include <string>
#include <vector>

#include "engine/display/Node.h"

namespace velko {
class Random;
}

namespace velko::devururez {

/// The size of a strip: one horizontal third of a photo.
inline constexpr Size SLIDE_SIZE{500, 200};

/// A row has slid by one strip.
inline constexpr Event<> ANIMATION_FINISH{"animation_finish"};

/// One row of the frame: a ring of strips, one of each photo of the set, of which one shows. A slide brings
/// in its neighbour from the side.
class CardSet : public Node {
public:
    struct Card {
        std::string name;  ///< of its photo
        Ptr<Node> view;
    };

    using Node::add;
    /// At the end of the ring, hidden.
    void add(Card card);
    /// Shuffles the ring as it stands; the first card comes to the middle. Returns its name.
    const std::string& shuffle(Random& random);
    /// Lays the middle card and its neighbours out.
    void show();
    /// By one card, the way of the swipe: left or right.
    void slide(Direction way);
    const std::string& getCenterCardName() const { return _cardList.at(_centerIndex).name; }
    /// The names in the ring's order, from the middle card on.
    std::vector<std::string> ring() const;
    void clearCards();

private:
    void build() override;
    const Card& card(int offset) const;

    std::vector<Card> _cardList;
    int _centerIndex = 0;
};

}  // namespace velko::devururez
