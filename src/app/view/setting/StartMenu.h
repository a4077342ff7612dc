#pragma once

#include "engine/ui/Navigator.h"

namespace velko {

/// The pages shown while nobody is signed in: log-in, sign-up and password reset. Each opens empty.
class StartMenu : public Navigator {
public:
    static constexpr Seconds TRANSITION_TIME = 0.75s;

    StartMenu();

private:
    void build() override;
};

}  // namespace velko
