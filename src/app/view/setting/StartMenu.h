#pragma once

#include "engine/ui/Navigator.h"

namespace velko {

class SceneRoot;

/// The pages shown while nobody is signed in: log-in, sign-up and password reset. Each opens empty.
class StartMenu : public Navigator {
public:
    static constexpr Seconds TRANSITION_TIME = 0.75s;

    /// Its pages sign in through `root`.
    explicit StartMenu(SceneRoot& root);

private:
    void build() override;

    SceneRoot& _root;
};

}  // namespace velko
