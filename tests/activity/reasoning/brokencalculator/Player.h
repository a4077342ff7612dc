#pragma once

#include <algorithm>
#include <optional>

#include "activity/reasoning/brokencalculator/Game.h"
#include "drive/ScriptedPlayer.h"

namespace velko::brokencalculator {

/// The keys that type a target with a level's digits, in as few numbers as can be: each number is one or
/// two of the digits, and "+" joins them. None if the target cannot be typed with four numbers or fewer.
inline std::optional<std::vector<std::string>> keysFor(int target, const std::array<int, NO_DIGITS>& digits) {
    struct Number {
        int value;
        std::vector<int> typed;
    };
    std::vector<Number> numbers;
    for (const int ones : digits) numbers.push_back({ones, {ones}});
    for (const int tens : digits) {
        if (tens == 0) continue;
        for (const int ones : digits) numbers.push_back({10 * tens + ones, {tens, ones}});
    }
    constexpr int MOST_NUMBERS = 4;
    std::vector<const Number*> chosen;
    const auto search = [&](auto& self, int left, int count) -> bool {
        if (count == 0) return left == 0;
        for (const Number& number : numbers) {
            if (number.value > left) continue;
            chosen.push_back(&number);
            if (self(self, left - number.value, count - 1)) return true;
            chosen.pop_back();
        }
        return false;
    };
    for (int count = 1; count <= MOST_NUMBERS; ++count) {
        chosen.clear();
        if (!search(search, target, count)) continue;
        std::vector<std::string> keys;
        for (const Number* number : chosen) {
            if (!keys.empty()) keys.push_back("key_add");
            for (const int digit : number->typed) keys.push_back("digit_" + std::to_string(digit));
        }
        keys.push_back("key_run");
        return keys;
    }
    return std::nullopt;
}

/// Types the sum of the bomb nearest the ground.
class Player : public PlayerOf<Game> {
    /// Where a bomb stands when its sum is ready, some ten seconds after it came.
    static constexpr double THINKING_DEPTH = 230;

public:
    using PlayerOf::PlayerOf;

    Seconds cardMoment() const override { return 21s; }

private:
    void turn(Game& game) override {
        if (!game.isPlaying() || !game.calculator().takesTouches() || game.bombs().empty()) return;
        const auto lowest = std::ranges::max_element(
            game.bombs(), [](const Ptr<Bomb>& a, const Ptr<Bomb>& b) { return a->y() < b->y(); });
        // A share of the bomb, which the taps may take off the field while it is still looked at.
        const Ptr<Bomb> target = *lowest;  // NOLINT(performance-unnecessary-copy-initialization)
        const auto keys = keysFor(target->number(), game.plan().digits);
        if (!keys) return;
        // It takes a while to read the number and work the sum out: the bomb sinks meanwhile.
        if (target->y() < THINKING_DEPTH) return;
        for (const std::string& key : *keys) {
            if (!game.calculator().takesTouches()) return;
            driver.tap(game.calculator().key(key));
        }
        driver.waitUntil([&] { return !target->parent() || !game.isPlaying(); });
    }
};

}  // namespace velko::brokencalculator
