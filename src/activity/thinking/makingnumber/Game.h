#pragma once

#include <vector>

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::makingnumber {

/// Ten problems per play, one train each: the scene above, the operator buttons at the bottom. A link and an
/// operator chosen in either order are joined. The tutorial's demo has one example, 1, 2 and 3 to make 9.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The problem's numbers in one of the two orders that differ from the generated one at every place.
    void prepare(int level) override;
    /// A fresh set of problems.
    void clearGame() override;

    const std::vector<Problem>& problems() const { return _problems; }
    const PlayGround& scene() const { return *_scene; }
    const ToolBox& toolBox() const { return *_toolBox; }

private:
    void build() override;
    void init(int level) override;
    void onSelectLink(bool selected);
    void onSelectOperand(int operand);

    std::vector<Problem> _problems;
    Ptr<PlayGround> _scene;
    Ptr<ToolBox> _toolBox;
};

}  // namespace velko::makingnumber
