#pragma once

#include "activity/thinking/numberpyramid/Demo.h"
#include "activity/thinking/numberpyramid/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::numberpyramid {

/// The pad's keys that type a number.
inline std::vector<std::string_view> keysFor(int number) {
    static constexpr std::array<std::string_view, 10> DIGITS{"zero", "one", "two",   "three", "four",
                                                             "five", "six", "seven", "eight", "nine"};
    std::vector<std::string_view> keys;
    if (number < 0) keys.push_back("minus");
    for (const char digit : std::to_string(std::abs(number))) keys.push_back(DIGITS[digit - '0']);
    return keys;
}

/// Works each blank out from the floor above, as a child would who knows the rule, and types it.
class Player : public PlayerOf<Game> {
    static constexpr Seconds THINKING_TIME = 1.5s;

public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 20s; }

    /// Clears a block's entry and types a number into it with the pad.
    static void enter(Driver& driver, const NumberBoard& pad, const Block& block, int number) {
        // Each backspace shortens the entry, so count its characters before the first.
        const std::size_t typed = block.entry().size();
        for (std::size_t i = 0; i < typed; ++i) driver.tap(pad.key("backspace"));
        for (const std::string_view key : keysFor(number)) driver.tap(pad.key(key));
    }

private:
    void turn(Game& game) override {
        if (!game.takesTouches() || !game.isPlaying()) return;
        const Pyramid& pyramid = game.pyramid();
        for (Block* block : pyramid.blocksOf(game.floor())) {
            if (!block->isBlank()) continue;
            // It takes a moment to work a sum out.
            driver.wait(THINKING_TIME);
            if (pyramid.selectedBlock() != block) driver.tap(*block);
            // The answer is the block above it on the left, less its left-hand neighbour.
            enter(driver, game.numberBoard(), *block, block->correctAnswer);
        }
        driver.tap(game.doneButton());
        driver.waitUntil([&game] { return !game.isPlaying() || game.takesTouches(); });
    }

    void tutorialTurn(BaseInstruction& instruction) override {
        auto& demo = dynamic_cast<Demo&>(instruction.demo());
        if (!demo.blockB().takesTouches()) return;
        driver.wait(1s);
        if (!demo.blockB().isSelected()) driver.tap(demo.blockB());
        enter(driver, demo.numberBoard(), demo.blockB(), demo.answer());
        driver.tap(demo.doneButton());
    }
};

}  // namespace velko::numberpyramid
