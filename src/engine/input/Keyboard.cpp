/*
 * Keeps a weak reference to one node and bubbles key presses and typed text up from it, dropping
 * them when it is gone or takes no touches.
 */
#include "engine/input/Keyboard.h"

#include "engine/display/Node.h"

namespace velko {

Node* Keyboard::focus() const {
    const auto node = _focus.lock();
    return node && node->takesTouches() ? node.get() : nullptr;
}

void Keyboard::setFocus(Node* node) {
    const auto former = _focus.lock();
    if (former.get() == node) return;
    // Switched before either event goes out, so handlers see the new focus.
    _focus = node ? node->weak_from_this() : std::weak_ptr<Node>{};
    if (former) former->emit(FOCUS_CHANGED, false);
    if (node) node->emit(FOCUS_CHANGED, true);
}

void Keyboard::press(const KeyPress& key) {
    if (Node* node = focus()) node->bubble(KEY_PRESSED, key);
}

void Keyboard::type(const TypedText& text) {
    if (Node* node = focus()) node->bubble(TEXT_TYPED, text);
}

}  // namespace velko
