#pragma once

#include <functional>
#include <string>

#include "app/view/base/BaseScreen.h"

namespace velko {

class Text;

struct LevelOutTexts {
    /// The headline for the level just finished.
    std::function<std::string(int level)> title;
    std::string button = "Next";
};

/// The screen between two levels: a headline and the button that goes on.
class BaseLevelOut : public BaseScreen {
public:
    explicit BaseLevelOut(LevelOutTexts texts) : _texts(std::move(texts)) {}

    void update(int finishedLevel);

protected:
    void build() override;

private:
    LevelOutTexts _texts;
    Ptr<Text> _titleText;
};

}  // namespace velko
