#pragma once

#include "activity/common/CascadeGame.h"

namespace velko::rovaridad {

inline constexpr int COLS = 18;
inline constexpr int TILE_SIZE = 64;

/// A board of every kind of jewel that the folder has, 18 columns wide and as tall as the screen allows.
class Game : public CascadeGame {
public:
    using CascadeGame::CascadeGame;

private:
    CascadeBoard::Options boardOptions() const override;
};

}  // namespace velko::rovaridad
