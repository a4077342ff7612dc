#pragma once

#include <algorithm>

#include "activity/observation/myshadow/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::myshadow {

/// The first figure still without its shadow, or null.
inline const Item* figureToDress(const Game& game) {
    for (const Ptr<Item>& figure : game.targets()) {
        if (!figure->hasShadow) return figure.get();
    }
    return nullptr;
}

/// The silhouette on the ring that shows a picture, or null.
inline const Item* silhouetteOf(const Game& game, const std::string& id, bool own = true) {
    for (const Ptr<Item>& shadow : game.shadows()) {
        if (!shadow->hasShadow && (shadow->id() == id) == own) return shadow.get();
    }
    return nullptr;
}

/// A point of the stage where a touch reaches the silhouette: on its picture and under no other, as near its
/// middle as can be.
inline Point gripOn(const Game& game, const Item& shadow) {
    const Rect box = shadow.localBounds();
    const Point middle = shadow.stageBounds().center();
    std::vector<Point> points;
    for (int i = 1; i < 12; ++i) {
        for (int j = 1; j < 12; ++j) {
            points.push_back(shadow.toStage({box.x + box.width * i / 12, box.y + box.height * j / 12}));
        }
    }
    std::ranges::sort(points, {}, [&middle](const Point& p) { return (p - middle).length(); });
    for (const Point& point : points) {
        if (!stageRect().inflated(-2).contains(point)) continue;
        const Node* hit = const_cast<Game&>(game).hitTest(game.fromStage(point));
        if (hit && shadow.contains(*hit)) return point;
    }
    throw DriveError("no part of the silhouette can be touched");
}

/// Drags a silhouette so that its middle comes to lie on that of a figure, moved by `miss`.
inline void carry(Driver& driver, const Game& game, const Item& shadow, const Item& figure, Point miss = {}) {
    const Point from = gripOn(game, shadow);
    const Point by = game.toStage(Game::centerOf(figure) + miss) - game.toStage(Game::centerOf(shadow));
    driver.drag(0.3s, {from, from + by * 0.5, from + by});
}

class Player : public PlayerOf<Game> {
public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 10s; }

private:
    void turn(Game& game) override {
        if (!game.isReady()) return;
        const Item* figure = figureToDress(game);
        if (!figure) return;
        carry(driver, game, *silhouetteOf(game, figure->id()), *figure);
    }
};

}  // namespace velko::myshadow
