#pragma once

#include <optional>

#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::duduvuziduzi {

/// A darkened landscape where a spotlight opens, a condor shows for a moment inside it, from the third level
/// with a symbol in the middle and from the sixth with decoys; then all fades, and the player touches where
/// the condor was and, if a symbol showed, picks it from a ring. Closer touches earn more.
class Game : public BaseGame {
public:
    enum class State { show, selectBird, selectSymbol, wait };

    static constexpr double EFFECTIVE_RADIUS = 50;
    static constexpr Seconds CONCEAL_TIME = 2s;

    using BaseGame::BaseGame;

    void prepare(int level) override;
    void clearGame() override;
    /// Fades the figures out and opens the field for the touch.
    void conceal();

    State state() const { return _currState; }
    /// Where the condor showed, in the game's space.
    Point condorPosition() const { return _condor->position(); }
    /// The symbol that showed this level, if any.
    const std::string* currentSymbol() const { return _currSymbol ? &_symbolNames[*_currSymbol] : nullptr; }
    const Button& ringButton(const std::string& symbol) const;
    bool ringShows() const { return _symbolContainer->visible() && _symbolContainer->alpha() == 1; }
    double spotlightRadius() const { return _radius; }

    /// The points of a touch at that distance from the condor, 0 to 10.
    static int pointsFor(double distance);

private:
    void build() override;
    void init(int level) override;
    void reveal();
    void onLocateBird(Point point);
    void onSelectSymbol(const std::string& name);
    void checkForLevelEnd(const std::string* chosen);
    void drawSpotlight();
    Point placeInSector(int sector, int ring);

    int _level = 1;
    int _radius = 170;
    int _maskTweenCounter = 0;
    int _points = 0;
    State _currState = State::show;
    Ptr<Image> _highlight;
    Ptr<Node> _bg;
    Ptr<Image> _symbolBG;
    Ptr<Image> _hitScope;
    Ptr<Node> _itemContainer;
    Ptr<Node> _symbolContainer;
    Ptr<Image> _condor;
    std::vector<Ptr<Image>> _symbols;
    std::vector<Ptr<Button>> _buttons;
    std::vector<Ptr<Image>> _dummies;
    Ring<int> _splits;
    Ring<int> _symbolOrders;
    Ring<int> _dummyOrder;
    std::vector<std::string> _symbolNames;
    std::optional<int> _currSymbol;
    Ptr<Text> _scoreText;
    /// What one level schedules: its reveal, its hiding, its result.
    Scope _round{this};
};

}  // namespace velko::duduvuziduzi
