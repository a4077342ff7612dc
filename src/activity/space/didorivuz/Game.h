#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::didorivuz {

/// Sets of saucers that slide in, circle until one is picked, and slide out. The tutorial's demo keeps its
/// board in the middle: a wrong pick brings a new set at once, a right one stops it.
class Game : public BaseGame {
public:
    static constexpr Seconds ANIM_TIME = 0.5s;

    using BaseGame::BaseGame;

    /// Draws the level's set on the board, off the screen.
    void prepare(int level) override;

    const PlayGround& playground() const { return *_playground; }
    const Image& turntable() const { return *_turntable; }
    /// The names of the shape pictures, in order.
    const std::vector<std::string>& shapes() const { return _shapes; }

private:
    void build() override;
    void init(int level) override;
    void onPick(const Pick& pick);
    void showMark(Image& mark, const Saucer& saucer, Ease ease);

    int _level = 1;
    std::vector<std::string> _shapes;
    /// The tray the sets slide onto; it stays while one set leaves and the next comes.
    Ptr<Image> _turntable;
    Ptr<PlayGround> _playground;
    Ptr<Image> _correct;
    Ptr<Image> _wrong;
};

}  // namespace velko::didorivuz
