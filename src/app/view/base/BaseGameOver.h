#pragma once

#include "app/model/PlayRecord.h"
#include "app/view/base/ActivityHost.h"
#include "app/view/base/BaseScreen.h"
#include "engine/assets/Json.h"

namespace velko {

class ActivityScoreGraph;
class Podium;
class Text;

/// The screen that closes every play: the score on its graph, the podium, Home and Replay.
class BaseGameOver : public BaseScreen {
public:
    explicit BaseGameOver(ActivityHost& host);

    /// Shows a play that has just been stored, and tells the leaderboard if it is the player's best.
    void update(const PlayRecord& record);

protected:
    void build() override;

private:
    void addScenery(const Rect& stage);
    void addLeftColumn(const Rect& area);
    void addRightColumn(const Rect& area);

    ActivityHost& _host;
    Json _texts;
    Ptr<ActivityScoreGraph> _graph;
    Ptr<Podium> _podium;
    Ptr<Text> _txtAdvice;
    Ptr<Node> _firework;
};

}  // namespace velko
