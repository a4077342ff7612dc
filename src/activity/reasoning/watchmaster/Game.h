#pragma once

#include "Clock.h"
#include "app/view/base/BaseGame.h"

namespace velko::watchmaster {

/// A clock whose twelve symbols repeat a pattern, three positions left empty, and a grid of examples in the
/// right half: the player selects an empty position, taps the symbol that belongs there, and when all three
/// are filled presses Submit. Each level brings a new clock, which slides in while the judged one slides out.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Makes the next clock, above the screen; the level is built when it has arrived.
    void prepare(int level) override;
    /// Submit: judges the three positions and reports the level.
    void judge();
    void clearGame() override { _btnSubmit->setVisible(false); }

    const Clock& clock() const { return *_currClock; }
    const Pattern* pattern() const { return _pattern ? &*_pattern : nullptr; }
    /// The symbol set, in name order.
    const std::vector<std::string>& symbolNames() const { return _symbolNames; }
    /// The example of a symbol and colour, if the level shows it.
    const Image* example(Answer answer) const;
    int placed() const { return static_cast<int>(_placedSymbols.size()); }
    const Button& submitButton() const { return *_btnSubmit; }
    /// Whether the current clock has arrived and its examples take taps.
    bool isBuilt() const { return _built; }

private:
    struct Example {
        Ptr<Image> image;
        Answer answer;
    };
    struct Placement {
        Ptr<Image> copy;
        Answer answer;
        int position;
    };

    void build() override;
    void init(int level) override;
    void buildLevel(int level);
    void addExamples();
    void place(const Image& example, Answer answer);
    void showSubmit();

    std::vector<std::string> _symbolNames;
    std::optional<Pattern> _pattern;
    std::vector<Ptr<Image>> _indices;
    std::vector<Example> _examples;
    std::vector<Placement> _placedSymbols;
    bool _built = false;
    Ptr<Node> _board;
    Ptr<Node> _clockLayer;
    Ptr<Node> _exampleLayer;
    Ptr<Clock> _currClock;
    Ptr<Clock> _prevClock;
    Ptr<Button> _btnSubmit;
};

}  // namespace velko::watchmaster
