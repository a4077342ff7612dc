#pragma once

#include <array>
#include <functional>

#include "CardSet.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"
#include "engine/display/Image.h"

namespace velko::devururez {

inline constexpr int NUM_SLIDES = 3;

/// How much the tutorial shrinks its demo, about the middle of the bottom edge, so that the demo begins below
/// the message band, which is higher than the dashboard.
double tutorialScale();

/// The prefixes of the picture sets in a comma list, all white space dropped. Three rows show three different
/// pictures only if a set has three, so a set of fewer is a `DataError`.
std::vector<std::string> readPictureSets(std::string list,
                                         const std::function<std::size_t(const std::string&)>& pictureCount);

/// A photo to restore on the left, and on the right a frame of three rows, each a ring of one third of every
/// photo of a set. A swipe slides a row; when the rows show the photo, it is restored, and a new one from the
/// next set follows. It reports a success 2 s after each restored photo.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Takes the next set and deals its rows; the photo comes with `init`.
    void prepare(int level) override;
    void clearGame() override;

    const std::string& target() const { return _target; }
    const CardSet& row(int index) const { return *_rows.at(index); }
    /// Whether a swipe would slide a row now.
    bool takesSwipes() const { return isPlaying() && !_animationStarted && !_target.empty(); }
    /// The middle of a row, on the stage.
    Point stageCenterOf(int row) const;

private:
    void build() override;
    void init(int level) override;
    void addEasel(Point photoMiddle);
    /// Whether the easel stands whole on the floor with the photo's middle at `photoMiddle`.
    bool easelStands(Point photoMiddle) const;
    void addTutorialProps(Point photoMiddle, const Rect& frame);
    /// Stands `prop` on the floor or hangs it from the top of `room`, at most at its own size and only if it
    /// is not shrunk below a readable size there.
    /// The prop placed, or null where the room is too small for it.
    Image* addProp(const std::string& prop, const Rect& room, Anchor anchor);
    void addCards(const std::vector<std::string>& candidates);
    void onSwipe(Point at, Direction way);
    void onAnimationFinish();
    /// Takes the cards and the photo away.
    void clearBoard();

    Ring<std::string> _assetList;
    std::vector<std::string> _candidates;
    std::string _target;
    std::array<Ptr<CardSet>, NUM_SLIDES> _rows;
    Ptr<Image> _targetImage;
    Ptr<Node> _twinkle;
    bool _animationStarted = true;
    Scope _round{this};
};

}  // namespace velko::devururez
