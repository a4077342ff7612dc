#pragma once

#include <memory>

#include "Picture.h"
#include "engine/display/Image.h"

namespace velko::artyagent {

/// A board's own set-up of a picture of the data file, from its textures in the game's assets.
std::shared_ptr<const PictureSetup> loadSetup(const std::string& picture);

/// One framed picture, composed from the pieces of its board's set-up, which may swing on its pivot.
class PhotoFrame : public Node {
public:
    static constexpr double BOARD_SIZE = 480;
    static constexpr double BORDER_SIZE = 20;
    static constexpr double ANGLE = PI / 60;

    /// The board's set-up, which the next `init` composes from.
    void setSetup(std::shared_ptr<const PictureSetup> setup) { _setup = std::move(setup); }
    /// Composes the picture with the parts at these places of `randomList` forged; none gives the true one.
    void init(const std::vector<int>& wrongList);
    /// On restarts the swing from its start; off stops it upright.
    void swing(bool on);

    bool isCorrect() const { return _isCorrect; }
    /// The pieces from the bottom up, by name.
    std::vector<std::string> pieceNames() const;
    bool isSwinging() const { return _timeline.active(); }

private:
    void build() override;

    std::shared_ptr<const PictureSetup> _setup;
    std::vector<std::string> _pieces;
    bool _isCorrect = true;
    Seconds _step{};
    Task _timeline;
    Ptr<Quad> _bg;
    Ptr<Node> _container;
};

}  // namespace velko::artyagent
