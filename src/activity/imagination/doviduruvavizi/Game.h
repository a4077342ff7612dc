#pragma once

#include "PlayGround.h"
#include "Program.h"
#include "app/view/base/BaseGame.h"

namespace velko::doviduruvavizi {

/// The panel of cards at the left and the road at the right. Go runs the cards one after the other, and the
/// attempt's end is reported: a success when both riders park together after the last card.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Deals one of the level block's boards at random.
    void prepare(int level) override;
    void stop() override;
    void clearGame() override { stop(); }

    const std::vector<std::vector<Level>>& levels() const { return _levels; }
    const Program& program() const { return *_program; }
    const PlayGround& playground() const { return *_playground; }
    /// The hint over the board, and its button that puts it away.
    const Node& hint() const { return *_instruction; }
    const Button& hintButton() const { return *_btnSubmit; }
    /// From Go to the next board.
    bool isRunning() const { return _running; }

private:
    void build() override;
    void init(int level) override;
    void addHint();
    void placeHint();
    void run();
    void runCard();
    void endRun(Result result);

    std::vector<std::vector<Level>> _levels;
    int _currMove = 0;
    bool _running = false;
    Ptr<Program> _program;
    Ptr<PlayGround> _playground;
    Ptr<Node> _instruction;
    Ptr<Text> _message;
    Ptr<Button> _btnSubmit;
};

}  // namespace velko::doviduruvavizi
