#pragma once

#include <array>

#include "activity/observation/eyespy/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::eyespy {

/// The picture that a name on the column names, if it lies on the field.
inline ItemBlock* pictureOf(const Game& game, const WordBlock& word) {
    for (ItemBlock* item : game.items()) {
        if (item->word() == word.word()) return item;
    }
    return nullptr;
}

/// A point of the screen where a tap lands on the picture and on nothing above it, once it has come down
/// into sight.
inline std::optional<Point> spotOn(Game& game, ItemBlock& item) {
    const Rect bounds = item.stageBounds();
    if (bounds.y < BaseDashBoard::BOARD_HEIGHT || bounds.bottom() > scaledHeight()) return std::nullopt;
    constexpr double R = 22;
    constexpr std::array<Point, 9> OFFSETS{Point{0, 0}, {R, 0},  {-R, 0}, {0, R},  {0, -R},
                                           {R, R},      {-R, R}, {R, -R}, {-R, -R}};
    for (const Point offset : OFFSETS) {
        const Point at = item.toStage(item.pivot() + offset);
        const Node* hit = game.hitTest(game.fromStage(at));
        if (hit && item.contains(*hit)) return at;
    }
    return std::nullopt;
}

/// Finds the newest name's picture first, as the column grows from the floor.
class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 24s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying()) return;
        if (game.activeWords().empty()) return;
        driver.wait(1.2s);
        const auto& words = game.activeWords();
        for (auto word = words.rbegin(); word != words.rend(); ++word) {
            ItemBlock* item = pictureOf(game, **word);
            if (!item) continue;
            if (const auto at = spotOn(game, *item)) {
                driver.tap(*at);
                return;
            }
        }
    }
};

}  // namespace velko::eyespy
