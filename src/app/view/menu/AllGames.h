#pragma once

#include "engine/display/Node.h"

namespace velko {

class SceneRoot;

/// The scrolling list of every game, from which a parent starts one in free play.
class AllGames : public Node {
public:
    explicit AllGames(SceneRoot& root) : _root(root) {}

protected:
    void build() override;

private:
    void addList();

    SceneRoot& _root;
};

}  // namespace velko
