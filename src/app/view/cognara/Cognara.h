#pragma once

#include <array>

#include "engine/display/Node.h"

namespace velko {

class SceneRoot;

/// An analysis screen with three tabs, in Korean whatever the language. It covers the stage and has no close
/// control: whoever shows it takes it off.
class Cognara : public Node {
public:
    /// Of the root's records and its signed-in user.
    explicit Cognara(SceneRoot& root) : _root(root) {}

private:
    void build() override;
    void onTabChanged(int tab);

    SceneRoot& _root;
    Ptr<Node> _content;
    /// Each is made when its tab is first chosen, and keeps its state from then on.
    std::array<Ptr<Node>, 3> _views;
};

}  // namespace velko
