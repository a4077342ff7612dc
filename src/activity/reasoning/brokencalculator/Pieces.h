#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Text.h"
#include "engine/ui/Button.h"

namespace velko::brokencalculator {

/// A bomb with its target written on it. It stands on its bottom centre.
class Bomb : public Node {
public:
    void init(int number);
    int number() const { return _number; }
    const Text& label() const { return *_label; }

    /// Fall a frame, in units.
    double vy = 0;

private:
    void build() override;

    int _number = 0;
    Ptr<Image> _picture;
    Ptr<Text> _label;
};

/// The key pad with its display. Of its sixteen keys only those that a level names are there; the others
/// leave their empty sockets.
class Calculator : public Node {
public:
    using OnKey = std::function<void(const std::string& keyName)>;

    explicit Calculator(OnKey onKey) : _onKey(std::move(onKey)) {}

    /// Hides every key but these.
    void init(const std::vector<std::string>& keys);
    void show(const std::string& number);

    const std::string& shown() const;
    /// A key by its name, such as "digit_7" or "key_run".
    const Button& key(const std::string& name) const;

private:
    void build() override;

    OnKey _onKey;
    Ptr<Text> _display;
    std::vector<Ptr<Button>> _keys;
};

}  // namespace velko::brokencalculator
