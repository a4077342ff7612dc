#pragma once

#include <functional>

#include "Code.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::pincracker {

/// The safe, its door shut over the treasure or swung open beside it.
class Safe : public Node {
public:
    void open() { show(true); }
    void close() { show(false); }
    bool isOpen() const { return _doorOpen->visible(); }

private:
    void build() override;
    void show(bool open);

    Ptr<Image> _doorClose;
    Ptr<Image> _doorOpen;
};

/// One cell of the code display: a numeral, and under it a bar that tells how the digit stands to the code.
class Digit : public Node {
public:
    static constexpr double BUTTON_SIZE = 128;

    void set(int value, Judgement status);
    void reveal();
    void init();
    bool isRevealed() const { return _signal->visible(); }
    Judgement status() const { return _status; }

private:
    void build() override;

    Judgement _status = Judgement::absent;
    Ptr<Text> _numeral;
    Ptr<Quad> _signal;
};

/// The code display: four cells in a row on the display's picture.
class LCDDisplay : public Node {
public:
    void add(int value, int index, Judgement status) { _digits.at(index)->set(value, status); }
    /// Shows the four bars one after another.
    void reveal();
    void init();
    const Digit& digit(int index) const { return *_digits.at(index); }

private:
    void build() override;

    std::vector<Ptr<Digit>> _digits;
};

/// Ten keys in two rows, 0 to 4 and 5 to 9.
class KeyPad : public Node {
public:
    explicit KeyPad(std::function<void(int digit)> onKey) : _onKey(std::move(onKey)) {}

    const Button& key(int digit) const { return *_keys.at(digit); }

private:
    void build() override;

    std::function<void(int)> _onKey;
    std::vector<Ptr<Button>> _keys;
};

}  // namespace velko::pincracker
