#pragma once

#include <optional>

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko::pincracker {

/// A safe with a code of four different digits, a display and a key pad: each guess of four digits shows
/// under every digit whether it is right, elsewhere in the code, or not in it at all. The board reports a
/// level each time a safe opens; there is no failure.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Shuts the safe and draws a new code; the last guess stays on the display until the next key.
    void prepare(int level) override;

    const Code& code() const { return *_password; }
    const Safe& safe() const { return *_safe; }
    const LCDDisplay& display() const { return *_display; }
    const KeyPad& keyPad() const { return *_keyPad; }
    int typed() const { return static_cast<int>(_answers.size()); }

private:
    void build() override;
    void init(int level) override;
    void onKeyPressed(int digit);
    void checkLevelComplete();

    std::optional<Code> _password;
    std::vector<Judgement> _answers;
    Ptr<Safe> _safe;
    Ptr<LCDDisplay> _display;
    Ptr<KeyPad> _keyPad;
};

}  // namespace velko::pincracker
