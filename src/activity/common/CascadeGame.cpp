#include "activity/common/CascadeGame.h"

#include <cmath>

#include "activity/common/Areas.h"
#include "engine/Engine.h"

namespace velko {

int CascadeGame::rowsBelowDashboard(double tileSize) {
    return static_cast<int>(std::floor((scaledHeight() - BaseDashBoard::BOARD_HEIGHT) / tileSize));
}

void CascadeGame::build() {
    // The holder spans the screen, so that the tutorial can scale and centre it as a whole.
    addTouchCatcher(*this);
    _board = add<CascadeBoard>(boardOptions());
    const double top = DASHBOARD_BAND;
    _board->setPosition({stageRect().width / 2, top + std::floor((scaledHeight() - top) / 2)});
    listen(*_board, STREAK_SUCCESS,
           [this](int tiles) { emit(UPDATE_SCORE, {.result = SUCCESS, .score = tiles * POINTS_PER_TILE}); });
}

void CascadeGame::init(int /*level*/) {
    _board->deal();
}

void CascadeGame::stop() {
    BaseGame::stop();
    _board->setPlaying(false);
}

}  // namespace velko
