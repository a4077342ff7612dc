#pragma once

#include <vector>

#include "Owl.h"
#include "app/view/base/BaseGame.h"

namespace velko::findthepug {

/// The owl pictures, by name; an owl's kind is its index here.
struct OwlPictures {
    std::vector<Texture> textures = velko::textures("owl_");
};

/// How many owls the photo holds on a screen of that height: rows of 64 below the top band, of which the
/// first two stay empty and the others hold 7 and 6 by turns.
int owlRows(int height);
int owlCount(int height);

/// The kinds of a photo's owls before the shuffle: `twins` owls of the target, which is the last candidate,
/// then one of every other candidate in turn, over and over, until there are `count`.
std::vector<int> owlKinds(const std::vector<int>& candidates, int count, int twins = 1);

/// A coloured owl in the panel on the left, and a photo of grey owls in rows on the right, of which exactly
/// one is its twin. Each tapped owl shows its colour; a wrong one spins away, and the twin ends the board,
/// which reports how many taps it took.
class Game : public BaseGame {
public:
    static constexpr double SAFARI_WIDTH = 384;
    static constexpr double OWL_CONTAINER_WIDTH = 896;
    static constexpr int OWLS_ON_EVEN_ROW = 7;
    static constexpr int OWLS_ON_ODD_ROW = 6;
    static constexpr double OWL_SEAT_WIDTH = 128;
    static constexpr double OWL_SEAT_HEIGHT = 64;
    static constexpr double OWL_OFFSET = 32;

    using BaseGame::BaseGame;

    /// Deals a new target and photo; the target waits above the screen until `init`.
    void prepare(int level) override;

    /// Taps on the current board, the right one included.
    int trials() const { return _trials; }
    const Owl& target() const { return *_targetOwl; }
    /// The photo's owls in dealing order, as long as they are on it.
    const std::vector<Ptr<Owl>>& owls() const { return _owls; }
    /// Whether a tap on an owl would be judged now.
    bool takesTaps() const;
    /// Whether the target has dropped into the panel.
    bool targetArrived() const;
    /// The kinds from which targets are taken in turn; the current target's stands last.
    const std::vector<int>& candidates() const { return _candidates; }

private:
    void build() override;
    void init(int level) override;
    void dealTarget();
    void fillPhoto();
    void onTouchOwl(Owl& owl);
    void judge(Owl& owl);
    void spinAway(Owl& owl);
    void endBoard();

    std::vector<int> _candidates;
    std::vector<Ptr<Owl>> _owls;
    Ptr<Owl> _targetOwl;
    Ptr<Node> _panel;
    Ptr<Image> _safari;
    Ptr<Node> _owlContainer;
    int _trials = 0;
    bool _judging = false;
    bool _targetArrived = false;
    Scope _round{this};
};

}  // namespace velko::findthepug
