#pragma once

#include "activity/common/CascadeGame.h"

namespace velko::rovaridad2 {

inline constexpr int COLS = 13;
inline constexpr int TILE_SIZE = 96;
/// Kinds on a board, whatever number of pictures the folder has.
inline constexpr int MAX_JEWELS = 5;

/// Every cookie picture of the folder. Each board shuffles it as it is built, and draws kind k with its k-th
/// picture; every deal comes after the last board was built, so the demo and the play show the same five.
struct Cookies {
    std::vector<Texture> pictures;
};
Cookies& cookies();

/// A board of five kinds of cookie, 13 cells of 96 wide, on which a swipe pushes the chosen cookie.
class Game : public CascadeGame {
public:
    using CascadeGame::CascadeGame;

private:
    CascadeBoard::Options boardOptions() const override;
};

}  // namespace velko::rovaridad2
