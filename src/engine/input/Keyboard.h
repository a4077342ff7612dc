#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace velko {

class Node;

/// Editing keys and the desktop's usual shortcuts. Letters arrive as `TEXT_TYPED`.
enum class Key { left, right, home, end, backspace, del, tab, enter, selectAll, copy, cut, paste };

struct KeyPress {
    Key key;
    bool shift = false;
};

struct TypedText {
    std::string committed;
    /// What an input method is still composing; it replaces what was being composed before.
    std::string composing;
};

// These bubble up from the node that has the focus.
inline constexpr Event<KeyPress> KEY_PRESSED{"key_pressed"};
inline constexpr Event<TypedText> TEXT_TYPED{"text_typed"};
/// Sent to a node as it gains (true) or loses the focus.
inline constexpr Event<bool> FOCUS_CHANGED{"focus_changed"};

/// Hands what is typed to the node that has the focus.
class Keyboard {
public:
    /// Null when no node has it, or the one that had it no longer takes touches.
    Node* focus() const;
    void setFocus(Node* node);

    void press(const KeyPress& key);
    void type(const TypedText& text);

private:
    std::weak_ptr<Node> _focus;
};

}  // namespace velko
