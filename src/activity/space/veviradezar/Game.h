#pragma once

#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::veviradezar {

/// A cake layer: its picture repeated side by side to its width. It stands on its bottom centre.
class Cake : public Node {
public:
    Cake(std::string texture, double width) : _texture(std::move(texture)), _width(width) {}

    const std::string& texture() const { return _texture; }
    double cakeWidth() const { return _width; }

private:
    void build() override;

    std::string _texture;
    double _width;
};

/// A layer slides to and fro above a stack on a dish, and a touch drops it: what lands on the layer below
/// stays, the overhang falls away, and the next layer is as wide as what stayed. A layer that misses ends
/// the play.
class Game : public BaseGame {
public:
    static constexpr double CAKE_WIDTH = 512;
    static constexpr double CAKE_HEIGHT = 64;
    static constexpr double CAKE_GAP = 32;
    static constexpr int MIN_VELOCITY = 15;

    using BaseGame::BaseGame;

    /// Each new layer starts moving right; the first level also empties the stack.
    void prepare(int level) override;

    const Cake* currentCake() const { return _currCake.get(); }
    /// The top landed layer, or the dish.
    const Cake& bottom() const { return _cakes.empty() ? *_dish : *_cakes.back(); }
    int velocity() const { return _velocity; }
    int landed() const { return static_cast<int>(_cakes.size()); }
    bool isSliding() const { return _sliding; }
    int level() const { return _noCake; }

    /// The points of a landing that keeps `kept` of a layer and cuts `cut` off.
    static int pointsFor(double kept, double cut);

private:
    void build() override;
    void init(int level) override;
    void onEnterFrame();
    void dropCake();
    void putCake();
    void fallAway(Cake& piece, double direction, Action then = {});

    std::vector<std::string> _cakeTextures;
    Ptr<Node> _items;
    Ptr<Cake> _dish;
    std::vector<Ptr<Cake>> _cakes;
    Ptr<Cake> _currCake;
    int _noCake = 0;
    /// The current layer moves and can be dropped; the framework's lock on touches is apart from it.
    bool _sliding = false;
    int _velocity = MIN_VELOCITY;
};

}  // namespace velko::veviradezar
