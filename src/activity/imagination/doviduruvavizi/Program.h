#pragma once

#include "Pieces.h"
#include "engine/ui/Button.h"

namespace velko::doviduruvavizi {

/// Go was pressed: the cards are to be carried out.
inline constexpr Event<> PLAY{"play"};
/// Restart was pressed.
inline constexpr Event<> REPLAY{"replay"};

/// The panel of direction cards, four to a row, with Go and Restart below it. A tap turns a card a quarter
/// clockwise.
class Program : public Node {
public:
    static constexpr double WIDTH = 420;

    /// Lays out that many cards, all pointing up, and opens the panel.
    void init(int noInstructions);
    /// Fades a card out while the riders carry it out.
    void move(int currMove);

    std::vector<Heading> instructions() const;
    const Sign& sign(int index) const { return *_signs.at(index); }
    const Button& playButton() const { return *_btnPlay; }
    const Button& replayButton() const { return *_btnReplay; }

private:
    void build() override;
    Ptr<Button> addButton(Point at, std::string label);
    void setPlayEnabled(bool enabled);

    Ptr<Node> _cards;
    std::vector<Ptr<Sign>> _signs;
    int _count = 0;
    Ptr<Button> _btnPlay;
    Ptr<Button> _btnReplay;
};

}  // namespace velko::doviduruvavizi
