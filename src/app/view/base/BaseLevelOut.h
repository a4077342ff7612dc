#pragma once

#include <functional>
#include <string>

#include "app/view/base/BaseScreen.h"

namespace velko {

class Text;

/// A screen between levels, for games that have one.
struct LevelOut {
    /// The headline for the level just finished.
    std::function<std::string(int level)> title;
    std::string button = "Next";
    /// From the level's result to the screen's arrival.
    Seconds delay = 0s;
};

/// The screen between two levels: a headline and the button that goes on.
class BaseLevelOut : public BaseScreen {
public:
    explicit BaseLevelOut(LevelOut texts) : _texts(std::move(texts)) {}

    void update(int finishedLevel);

protected:
    void build() override;

private:
    LevelOut _texts;
    Ptr<Text> _titleText;
};

}  // namespace velko
