#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseGame.h"
#include "app/view/base/BaseScreen.h"

namespace velko {

class Text;

/// What a scene waits for before the player may go on.
enum class Gate {
    messageShown,  ///< its message has faded in
    success,       ///< the demo completes a level with success
    rightStep,     ///< the demo updates the score with success
    anyStep,       ///< the demo updates the score
    action,        ///< the demo sends `INSTRUCTION_ACTION`
    signal,        ///< the tutorial itself calls `signal`
    playButton,    ///< nothing: this is the last scene, and it shows the play button
};

/// What follows when a scene's gate has opened.
enum class Then { nextArrow, nextScene };

/// One step of a tutorial. It shows the data file's message, and speaks the voice if any, of the same number.
struct Scene {
    Action enter;
    /// Whether the demo takes touches, until the gate opens.
    bool touchable = false;
    Gate until = Gate::messageShown;
    /// How often that must happen.
    int times = 1;
    /// Runs when the demo fails a level before the gate has opened.
    Action onFail;
    /// Runs when the gate opens, once the demo has been made untouchable.
    Action onPass;
    Then then = Then::nextArrow;
    /// From the gate's opening to what follows.
    Seconds pause{};
    bool previousArrow = false;
    Action leave;
    /// How long the message takes to fade in, if not as long as the others.
    std::optional<Seconds> fade;
    /// A picture of this scene alone, such as open ground where the demo's pieces come only later: it lies
    /// behind the demo, untouchable, and shows while the scene lasts.
    Ptr<Node> scenery;
};

struct InstructionLayout {
    enum class Band { top, bottom };

    Band band = Band::top;
    int maxLine = 2;
    Seconds fade = 1s;
    /// A picture that stands on the bottom of the screen, between the paper and the demo; empty for none.
    std::string scenery;
    /// A picture laid over the paper behind the demo, such as things of the game round its edges; the
    /// tutorial lies on its paper, which must still show across most of the screen.
    std::optional<Backdrop> backdrop;
    /// The tutorial's own paper, where it is not the title's.
    std::optional<Paper> paper;
    /// Whether the messages stand in the middle of the band, rather than at its left.
    bool centred = false;
};

/// A game's tutorial: messages on a band, one scene at a time, over a live demo. The game states its scenes
/// through a `Tutorial`; what they may call is public.
class BaseInstruction : public BaseScreen {
public:
    BaseInstruction(Paper paper, InstructionLayout layout)
        : _paper(std::move(paper)), _layout(std::move(layout)) {}

    /// Starts the first scene.
    void play();
    /// Ends the scenes, stills the demo and takes the band away.
    void stop();

    /// Counts from 1; 0 before the first.
    int scene() const { return _scene; }
    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    BaseGame& demo() const { return *_demo; }
    Button& nextArrow() const { return *_next; }
    Button& playButton() const { return *_submit; }

    // What scenes may call

    /// Counts toward the current scene's `Gate::signal`.
    void signal() { count(Gate::signal); }
    /// Forgets what has been counted toward the current scene's gate, for things that must come in a row.
    void restartCount() { _awaited = current().times; }
    /// For what must end with the current scene.
    Scope& sceneScope() { return _sceneScope; }
    /// The layer of the demo, for anything else that the tutorial shows.
    Node& gameContainer() const { return *_gameContainer; }

    /// A scene that stops the demo after so many right steps, and goes on by itself.
    Scene practice(int rightSteps);
    /// A last scene whose play button fades in.
    Scene fadeToPlayButton(Seconds fade = 0.5s);

protected:
    void build() final;

private:
    virtual Ptr<BaseGame> makeDemo() = 0;
    /// Sets the demo up, once; it is untouchable and at the origin.
    virtual void arrangeDemo() = 0;
    /// As many as the data file has messages.
    virtual std::vector<Scene> scenes() = 0;

    void addMessages(const Rect& band);
    void addButtons(const Rect& band);
    void listenToDemo();
    void playScene(int number);
    void closeScene();
    void navigate(int step);
    void count(Gate happened);
    void proceed(Then then);
    const Scene& current() const { return _scenes.at(_scene - 1); }

    Paper _paper;
    InstructionLayout _layout;
    std::vector<Scene> _scenes;
    int _scene = 0;
    int _awaited = 0;  ///< how many more times the gate's event must come
    Scope _sceneScope{this};
    Ptr<Node> _gameContainer;
    Ptr<BaseGame> _demo;
    Ptr<Node> _band;  ///< with the messages
    std::vector<Ptr<Text>> _texts;
    Ptr<Button> _quit;
    Ptr<Button> _prev;
    Ptr<Button> _next;
    Ptr<Button> _submit;
};

/// A tutorial whose demo is a `Demo`: as a rule, the game's own `Game`. Its activity writes the script.
template <std::derived_from<BaseGame> Demo>
class Tutorial final : public BaseInstruction {
public:
    struct Script {
        std::function<void(Tutorial&)> arrangeDemo;
        /// One for each message of the data file.
        std::function<std::vector<Scene>(Tutorial&)> scenes;
    };

    Tutorial(Paper paper, InstructionLayout layout, Script script)
        : BaseInstruction(std::move(paper), std::move(layout)), _script(std::move(script)) {}

    Demo& demo() const { return static_cast<Demo&>(BaseInstruction::demo()); }

    /// An action that sets a level of the demo up and starts it.
    Action deal(int level = 1) {
        return [this, level] {
            BaseGame& game = demo();
            game.prepare(level);
            game.start(level);
        };
    }
    /// An action that starts the level which the demo has prepared.
    Action start(int level = 1) {
        return [this, level] { BaseInstruction::demo().start(level); };
    }

private:
    Ptr<BaseGame> makeDemo() override { return make<Demo>(BaseGame::Role::demo); }
    void arrangeDemo() override { _script.arrangeDemo(*this); }
    std::vector<Scene> scenes() override { return _script.scenes(*this); }

    Script _script;
};

}  // namespace velko
