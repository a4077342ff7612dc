#pragma once

#include "app/view/base/BaseScreen.h"
#include "app/view/base/Flow.h"

namespace velko {

class Text;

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
