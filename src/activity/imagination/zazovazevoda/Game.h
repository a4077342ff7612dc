#pragma once

#include "FlipCard.h"
#include "Photo.h"
#include "TwinCard.h"
#include "app/view/base/BaseGame.h"
#include "engine/ui/Button.h"

namespace velko::zazovazevoda {

/// The painter's table: the target picture, the palette, and the sheet whose left page the player paints.
/// The check folds the sheet over and opens it again, marks the wrong cells one by one and reports the level
/// with its score: a success when no cell is wrong.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// A new target, a blank canvas; it leaves touchability as it is.
    void prepare(int level) override;
    void init(int /*level*/) override { setTouchable(true); }
    /// A fold cut short at the end of a play leaves the page open.
    void clearGame() override { _flipCard->show(velko::FlipCard::Side::front); }

    const Pattern& pattern() const { return _pattern; }
    const FlipCard& flipCard() const { return *_flipCard; }
    const TwinCard& twinCard() const { return *_twinCard; }
    /// The palette index that a touch on the canvas paints with.
    int brush() const { return _brush; }
    const std::vector<Ptr<Button>>& paletteButtons() const { return _paletteButtons; }
    const Button& checkButton() const { return *_checkButton; }

private:
    void build() override;
    void addPalette();
    void addCheckButton();
    void choose(int color);
    void paintAt(Point onCanvas);
    void check();
    void walk(std::vector<Dab> wrong, int wrongCount);

    std::vector<Texture> _palette;
    Pattern _pattern;
    int _brush = BLANK;
    Scope _round{this};

    Ptr<TwinCard> _twinCard;
    Ptr<FlipCard> _flipCard;
    Ptr<Photo> _photo;
    std::vector<Ptr<Button>> _paletteButtons;
    std::vector<Ptr<Node>> _selections;
    Ptr<Button> _checkButton;
};

}  // namespace velko::zazovazevoda
