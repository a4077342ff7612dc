/*
 * Sends a key press to the current engine by one of three routes: the back signal, an editing key
 * or typed text. The first route that matches takes it, and a press that fits none is dropped.
 */
#include "host/window/Keys.h"

#include <QKeyEvent>

#include "engine/Engine.h"

namespace velko::host {
namespace {

// The platform's shortcuts are tested first: where Shift+Delete is bound to cut, the switch would
// turn it into a plain delete.
std::optional<Key> editingKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::SelectAll)) return Key::selectAll;
    if (event.matches(QKeySequence::Copy)) return Key::copy;
    if (event.matches(QKeySequence::Cut)) return Key::cut;
    if (event.matches(QKeySequence::Paste)) return Key::paste;
    switch (event.key()) {
        case Qt::Key_Left: return Key::left;
        case Qt::Key_Right: return Key::right;
        case Qt::Key_Home: return Key::home;
        case Qt::Key_End: return Key::end;
        case Qt::Key_Backspace: return Key::backspace;
        case Qt::Key_Delete: return Key::del;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return Key::tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::enter;
        default: return std::nullopt;
    }
}

}  // namespace

void forwardKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back) {
        if (!event.isAutoRepeat()) engine().emit(BACK_KEY);
    } else if (const auto key = editingKey(event)) {
        // Shift+Tab arrives as Backtab, so from here on only the shift flag tells it from Tab.
        engine().keyboard().press({*key, event.modifiers().testFlag(Qt::ShiftModifier)});
    } else if (!event.text().isEmpty() && event.text().front().isPrint() &&
               event.modifiers() != Qt::ControlModifier) {
        // Only Ctrl on its own is refused, so a character typed with AltGr, which can be reported
        // as Ctrl+Alt, still passes.
        engine().keyboard().type({event.text().toStdString()});
    }
}

}  // namespace velko::host
