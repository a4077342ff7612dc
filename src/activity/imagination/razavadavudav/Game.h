#pragma once

#include <map>

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::razavadavudav {

/// Cars leave the school one by one, each in the colour of a house, and the player sets the switches so
/// that each reaches its own. Every arrival is reported as a step, right or wrong; a second after the
/// level's last car has arrived, the level is complete.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    static constexpr std::array TRAIN_SPEEDS{4, 4, 6};
    static constexpr Seconds BASE_CREATION_TIME = 5s;

    /// A fresh board: the switches on their turning branch, the colours and the cars in a new order.
    void prepare(int level) override;
    void stop() override { setPlaying(false); }

    const Railroad& railroad() const { return *_railroad; }
    const PlayGround& playground() const { return *_playground; }
    /// Where each station's house and cars stand, by station.
    const std::vector<Color>& colors() const { return _trainColors; }
    /// Cars still to leave the school, by station.
    const std::vector<int>& carsToCome() const { return _trainPool; }
    /// The middle of a switch's shaded spot, on the stage.
    Point spotOf(Cell cell) const;

    /// For the title: a car of the first colour order, as it leaves the school.
    static constexpr std::array<Color, 6> TRAIN_COLORS{0xFFFF00, 0xF284AB, 0x52CC00,
                                                       0x5090CD, 0x6F2784, 0xBF691E};

private:
    void build() override;
    void init(int level) override;
    Cell shift() const;
    void createWorld();
    void createNewTrain();
    void onEnterFrame();
    void arrive(const Railroad::Arrival& arrival);
    void onSelectTile(Cell cell);

    Plan _plan;
    std::optional<Railroad> _railroad;
    std::vector<Color> _trainColors{TRAIN_COLORS.begin(), TRAIN_COLORS.end()};
    std::vector<int> _trainPool;
    std::map<int, Ptr<Train>> _trains;
    std::map<Cell, Ptr<RoadTile>> _grid;
    Task _timer;
    Scope _board{this};
    Ptr<PlayGround> _playground;
};

}  // namespace velko::razavadavudav
