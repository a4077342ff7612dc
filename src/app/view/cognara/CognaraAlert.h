#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

/// A modal message in the analysis screen's style, centred on the stage. Its one button removes it.
class CognaraAlert : public Node {
public:
    CognaraAlert(std::string message, std::string title)
        : _message(std::move(message)), _title(std::move(title)) {}

private:
    void build() override;

    std::string _message;
    std::string _title;
};

}  // namespace velko
