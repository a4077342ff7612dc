#pragma once

#include "engine/display/Node.h"

namespace velko {

/// The scrolling list of every game, from which a parent starts one in free play.
class AllGames : public Node {
protected:
    void build() override;

private:
    void addList();
};

}  // namespace velko
