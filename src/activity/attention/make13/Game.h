#pragma once

#include "Pyramid.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::make13 {

/// The green table over the whole screen.
Ptr<Node> makeTable();
/// How far the table's cloth lies from the screen's sides: the play's wide table, and the tutorial's small
/// one for its few cards, with more of the desert beside it.
enum class TableWidth { play, small };
/// Frames the table's cloth, down to a little below the given line, and lays the night round it.
/// Returns the cloth, inside the rim.
Rect addTableFrame(Node& view, double cardsBottom, TableWidth width = TableWidth::play);

/// The table with the pyramid, and under it the deck area: stock, deal button and waste.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Puts a freshly shuffled deck on the stock; all levels are alike.
    void prepare(int level) override;

    const Pyramid& pyramid() const { return *_pyramid; }
    const Button& dealButton() const { return *_btnDeal; }

private:
    void build() override;
    /// Deals the pyramid.
    void init(int level) override;
    void onCardsRemoved();
    void onDealButton(Point wastePlace);

    Ptr<Node> _playground;  ///< all that takes touches; it is locked while cards move
    Ptr<Pyramid> _pyramid;
    Ptr<Button> _btnDeal;
};

}  // namespace velko::make13
