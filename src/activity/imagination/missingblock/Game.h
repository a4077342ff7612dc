#pragma once

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"

namespace velko::missingblock {

/// Seconds for each cover.
inline constexpr int COUNTER = 10;

/// Where the photo rests: at the left, in the middle of the screen below the dashboard.
Rect photoRect();
/// Where candidate `slot` of `count` stands: in a grid centred in the right half of the screen.
Point slotCorner(int slot, int count);

/// Shows a photo whole, covers some of its squares and offers squares cut from it beside it. The covers are
/// filled one after the other, each within ten seconds: a right square scores, a wrong one or the end of
/// the time fails the board, and the last cover filled completes it.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Takes the next photo and lets it slide in; the covers and candidates wait off the screen.
    void prepare(int level) override;
    /// Starts the ten seconds of a cover, from 0.
    void startCover(int index);
    /// Takes the board away.
    void clear();
    void clearGame() override;

    /// Between `prepare` and `clear`.
    bool isDrawn() const { return _isDrawn; }
    const Deal& deal() const { return _deal; }
    const Texture& photo() const { return _sourceImage->texture(); }
    const Image& sourceImage() const { return *_sourceImage; }
    /// The cover to be filled now.
    int index() const { return _index; }
    const Node& block(int slot) const { return *_blocksList.at(slot); }
    const Clip& clock() const { return *_clock; }

private:
    void build() override;
    /// Lets the covers fly onto the photo and the candidates into their grid.
    void init(int level) override;
    void tick();
    void pick(int slot);
    void judge(int slot);
    void drawMat(int count);
    Image& pooledBlock(int slot);

    Ring<Texture> _photosList;
    Dealer _dealer{rng()};
    Deal _deal;
    int _level = 1;
    int _index = 0;
    int _counter = 0;
    bool _isDrawn = false;
    Task _timer;
    Scope _round{this};

    Ptr<Shape> _mat;  ///< the felt under the candidates, as large as the board's grid of them
    Ptr<Image> _sourceImage;
    Ptr<Node> _coversLayer;
    Ptr<Node> _blocksLayer;
    std::vector<Ptr<Node>> _coversList;
    std::vector<Ptr<Image>> _blocksList;  ///< made once; block k stands in candidate slot k
    Ptr<Clip> _clock;
};

/// Draws the felt on which squares wait to be placed, over that box, on the mat's shape.
void layFelt(Shape& mat, const Rect& felt);

}  // namespace velko::missingblock
