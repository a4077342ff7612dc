#pragma once

#include <array>

#include "PhotoFrame.h"
#include "app/view/base/BaseGame.h"

namespace velko::artyagent {

/// What the four copies forge: nothing, part A, part B, both.
inline const std::vector<std::vector<int>> WRONG_LISTS{{}, {0}, {1}, {0, 1}};

/// A source picture above four framed copies, three of them forged in one or both of two parts: a tap on a
/// copy picks it, and right or wrong the next picture comes.
class Game : public BaseGame {
public:
    static constexpr double BOARD_VIEW_SIZE = 240;
    static constexpr int NO_FRAMES = 4;

    using BaseGame::BaseGame;

    /// Takes the next picture of the board's list and draws the two parts that its forgeries change.
    void prepare(int level) override;

    const PhotoFrame& sourcePhoto() const { return *_sourcePhoto; }
    /// From left to right.
    const std::array<Ptr<PhotoFrame>, NO_FRAMES>& targetPhotos() const { return _targetPhotos; }
    const PictureSetup& setup() const { return *_setup; }

private:
    void build() override;
    void init(int level) override;
    void onSelectPhoto(PhotoFrame& photo);
    void leave(Result result);

    Ring<std::string> _sourceList;
    std::shared_ptr<const PictureSetup> _setup;
    double _gapY = 0;
    Ptr<PhotoFrame> _sourcePhoto;
    std::array<Ptr<PhotoFrame>, NO_FRAMES> _targetPhotos;
    Ptr<Node> _signs;
};

}  // namespace velko::artyagent
