#pragma once

#include <deque>

#include "PlayGround.h"
#include "Stuff.h"
#include "engine/ui/Button.h"

namespace velko::radireva {

inline constexpr int NO_LEVELS = 7;

/// Holds the board, the inventory, the play and cancel buttons and the help banner.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;
    void init(int level) override;
    /// Also draws the boards of the next play.
    void clearGame() override;

    const PlayGround& playGround() const { return *_playground; }
    const std::vector<Ptr<Stuff>>& stuffs() const { return _stuffs; }
    const Button& playButton() const { return *_btnPlay; }
    const Button& cancelButton() const { return *_btnCancel; }

private:
    void build() override;
    void addButtons();
    void addBanner();
    void initLevels();
    void initStuffs(const std::vector<Level::Supply>& supplies);
    void onSelectStuff(Stuff& tapped);
    void onSelectTile(Cell cell);
    void onPlay();
    void onCancel();

    std::vector<Level> _entries = readLevels();
    std::vector<int> _levels;        ///< the entry of each level of this play
    std::deque<Cell> _stuffHistory;  ///< of the placed items, the oldest first
    std::vector<Ptr<Stuff>> _stuffs;
    Ptr<PlayGround> _playground;
    Ptr<Button> _btnPlay;
    Ptr<Button> _btnCancel;
    Ptr<Node> _instruction;
    Ptr<Text> _message;
};

}  // namespace velko::radireva
