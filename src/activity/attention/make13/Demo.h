#pragma once

#include "Pyramid.h"
#include "app/view/base/BaseGame.h"

namespace velko::make13 {

/// The tutorial's board: a pyramid of three rows and a stock of three cards, with one way through.
class Demo : public BaseGame {
public:
    using BaseGame::BaseGame;

    void prepare(int level) override;

private:
    void build() override;
    void init(int /*level*/) override { _pyramid->deal(); }
    void printStripe(const Rect& stripe);

    Ptr<Pyramid> _pyramid;
};

}  // namespace velko::make13
