#pragma once

#include <string_view>

#include "engine/display/Node.h"
#include "engine/display/Texture.h"

namespace velko {

class Button;

/// Instructions on the title, play or quit in the tutorial, Next between levels, Home after the play.
inline constexpr Event<> SUBMIT{"submit"};
/// Play on the title, Replay after the play.
inline constexpr Event<> CANCEL{"cancel"};

/// A full-screen page of an activity. It gives one answer each time it is shown.
class BaseScreen : public Node {
protected:
    static constexpr Color SUBMIT_BG_COLOR = 0xF1693C;
    static constexpr double TITLE_FONT_SIZE = 64;

    /// When the button is pressed, the screen stops taking touches and sends the event.
    void answerWith(Button& button, const Event<>& event);

    /// One of the application's own pictures, whatever the game's folder holds under that name.
    static Texture appTexture(std::string_view name);
    static std::vector<Texture> appTextures(std::string_view prefix);
};

}  // namespace velko
