#pragma once

#include <optional>
#include <string>

#include "app/model/GameData.h"
#include "app/view/base/ActivityHost.h"
#include "app/view/base/ActivitySetup.h"
#include "app/view/base/BaseGame.h"
#include "app/view/base/BaseInstruction.h"
#include "app/view/base/Play.h"

namespace velko {

class BaseGameOver;

/// How long a screen takes to slide in or out.
inline constexpr Seconds SCREEN_MOVE_TIME = 1s;

/// The player left the game-over screen with Home.
inline constexpr Event<> ACTIVITY_COMPLETE{"activity_complete"};
/// Sent to the title's picture when the title has slid in.
inline constexpr Event<> TITLE_REVEALED{"title_revealed"};

/// The main class of a game: title, tutorial, the play with its score, level, trial and countdown, and its
/// end. Derive from `Activity`. It leads the screens from one to the next; its `Play` holds the rules.
///
/// A play ends once. After `showGameOver` no board starts and the game takes no touches; points already under
/// way count until the record is written; then all that the activity and the game left pending is cancelled.
class BaseActivity : public Node {
public:
    enum class State {
        title,
        instruction,
        gamePlay,
        levelOut,  ///< the screen between two levels is up
        wait,      ///< the curtain is closing; the record is not yet written
        gameOver,
    };

    /// The least that a finished play records.
    static constexpr int PATIENCE_SCORE = Play::PATIENCE_SCORE;

    /// The host lends the application's assets and records, and takes the finished play.
    BaseActivity(GameData gameData, ActivityHost& host);

    const GameData& gameData() const { return _gameData; }
    State state() const;
    int score() const { return _play->score(); }
    int fullscore() const { return _folder.fullscore(); }
    int level() const { return _play->level(); }
    /// The number of levels after which the play ends; 0 for no such end.
    int levels() const { return _setup->flow.levels; }
    int trial() const { return _play->trial(); }
    int remainedTime() const { return _play->secondsLeft(); }
    BaseGame& game() const { return *_game; }
    const Flow& flow() const { return _setup->flow; }

    /// Ends the play; a second call does nothing.
    void showGameOver();

    /// Where the back control stands now: on the title and the game-over screen in the top-left corner, and
    /// in the play where the `Setup` lets it.
    Rect backControlBox() const;

protected:
    // What a game supplies

    virtual Setup setup() = 0;
    /// Lays pieces of the game out behind the title, where only the top quarter of the screen shows them
    /// clearly.
    virtual void arrangeTitle(Node& /*picture*/) {}
    /// Runs once, when the game has been made: by default it prepares level 1.
    virtual void initGame() { _game->prepare(1); }
    /// By default: the right or wrong sound, and the step's own score or that of `Scoring`.
    virtual void onUpdateScore(const LevelResult& step);
    /// By default as the flow's `onSuccess`, `onFail` and `retry` say: a success goes on to the next level. A
    /// late result, one that arrives after the end of the play, brings only its points and sound, and only
    /// where the flow's `lateResults` lets it be heard.
    virtual void onLevelComplete(const LevelResult& level);
    /// Starts the prepared board with a full countdown: when a play starts, and for every board unless the
    /// countdown is `perPlay`.
    virtual void newLevel();
    /// In seconds, for the current level: by default as the flow's `timeLimit` and `longerEachLevel` tell.
    virtual int timeLimit() const;
    /// By default as `Countdown` tells.
    virtual void onTimeOut();

    // What a game may call

    /// Adds points, or takes them away if negative, and floats their nominal amount up from a point of the
    /// stage.
    void award(int points, std::optional<Point> at = {});
    /// The same without the label. Points that count at once but show `later` stay off the dashboard until
    /// `showStanding`.
    void addScore(int points, Shown shown = Shown::atOnce);
    /// Shows on the dashboard the level and the score as they now stand.
    void showStanding();
    int shownScore() const { return _play->shownScore(); }
    void showBonusScore(std::string text, std::optional<Point> at = {});
    /// Awards the seconds that are left.
    void awardTimeLeft(int pointsPerSecond = 1);
    /// Pays the seconds left as points, with their label, and shows them on the dashboard, when the bonus
    /// says. They belong to the play, not to the board, so a curtain that falls first leaves them to come
    /// until the record is written.
    void payTimeBonus(const TimeBonus& bonus);

    /// Prepares and starts the board of the current level, by default after the flow's pauses. It replaces a
    /// board that is still on its way.
    void nextBoard(const Pauses& pauses);
    void nextBoard() { nextBoard(_setup->flow.pauses); }
    /// Goes on to the next level: the flow's level-out screen if it has one, or else the next board, and
    /// shows it when the flow's `levelShown` says. After the last level the play ends, as the flow's `finish`
    /// says.
    void advanceLevel(const Pauses& pauses);
    void advanceLevel() { advanceLevel(_setup->flow.pauses); }
    /// Raises the level and shows it, for games whose board runs on into the next level; after the last the
    /// play ends as `advanceLevel` ends it. Says whether the play goes on.
    bool raiseLevel();
    /// Shows a level, for games whose levels are no steps of the flow. One that shows `later` stays off the
    /// dashboard until the next board starts, or `showStanding`.
    void setLevel(int level, Shown shown = Shown::atOnce);
    bool isLastLevel() const { return _play->isLastLevel(); }
    /// Counts a trial as lost and says whether one is left; if not, the play ends.
    bool loseTrial();

    /// From the full `timeLimit`.
    void startCountdown();
    void stopCountdown();
    void addTime(int seconds);
    /// All of the above do this by themselves.
    void updateDashboard() { _dashboard->update(); }

    /// For what must not happen once the next board is on its way or the play has ended.
    Scope& boardScope() { return _boardScope; }
    /// Above the backdrop and under the game; it takes no touches.
    Node& bgContainer() const { return *_bgContainer; }

    void build() final;

private:
    virtual Ptr<BaseGame> makeGame() = 0;
    virtual Ptr<BaseInstruction> makeInstruction(const Paper& paper, const InstructionLayout& layout) = 0;

    void addDashboard();
    void addTitle();
    void onTitleScreenEnd(Node& title);
    void onInstructionEnd(BaseInstruction& instruction);
    void startPlayBehind(Node& screen);
    void resetPlay();
    void startBoard();
    /// Raises the level without showing it; after the last the play ends.
    bool stepLevel();
    void runBonusStep(const Play::TimeBonusPayment& payment, Play::BonusStep step);
    void showLevel();
    void hear(const LevelResult& level);
    void showLevelOut();
    void finish();
    void onTimer();
    void onLevelOutEnd();
    void checkForEndGame();
    void revealGameOver();
    void onGameOverCancel();
    void restart();
    void clearPlay();
    bool isPlayOver() const { return _play->isOver(); }
    /// Whether the last level is done, or the play over: no level starts or ends any more.
    bool isFinished() const { return _play->isFinished(); }
    /// Screen changes belong to their layer, so that ending a play does not cancel them.
    Scope& screenFlow() const { return *_screenContainer; }

    GameData _gameData;
    ActivityHost& _host;
    GameFolder _folder;
    /// From `build` on.
    std::optional<Setup> _setup;
    /// Made with the setup, whose flow and scoring it reads.
    std::optional<Play> _play;
    /// The screen that is up; once the curtain has fallen, `state` takes the play's.
    State _screen = State::title;
    /// The countdown's second.
    Task _timer;
    Scope _boardScope{this};

    Ptr<Node> _bgContainer;
    Ptr<Node> _gameContainer;
    Ptr<Node> _screenContainer;
    Ptr<Node> _uiContainer;
    Ptr<BaseGame> _game;
    Ptr<BaseDashBoard> _dashboard;
    Ptr<BaseLevelOut> _screenLevelOut;
    Ptr<BaseGameOver> _screenGameOver;
    Ptr<Node> _gameoverPopup;
    Ptr<Node> _txtBonus;
};

/// An activity made of a game's own `Game`, whose tutorial's demo is a `Demo`: as a rule, the same class.
template <std::derived_from<BaseGame> Game, std::derived_from<BaseGame> Demo = Game>
class Activity : public BaseActivity {
public:
    using BaseActivity::BaseActivity;

    Game& game() const { return static_cast<Game&>(BaseActivity::game()); }

protected:
    using Tutorial = velko::Tutorial<Demo>;

    /// The tutorial's scenes, one for each message of the data file.
    virtual std::vector<Scene> scenes(Tutorial& tutorial) = 0;
    /// Sets the tutorial's demo up, once: by default it prepares level 1.
    virtual void arrangeDemo(Tutorial& tutorial) { tutorial.BaseInstruction::demo().prepare(1); }

private:
    Ptr<BaseGame> makeGame() override { return make<Game>(BaseGame::Role::play); }
    Ptr<BaseInstruction> makeInstruction(const Paper& paper, const InstructionLayout& layout) override {
        return make<Tutorial>(paper, layout,
                              typename Tutorial::Script{
                                  .arrangeDemo = [this](Tutorial& tutorial) { arrangeDemo(tutorial); },
                                  .scenes = [this](Tutorial& tutorial) { return scenes(tutorial); },
                              });
    }
};

}  // namespace velko
