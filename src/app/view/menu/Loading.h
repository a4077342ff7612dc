#pragma once

#include <string>

#include "engine/display/Node.h"

namespace velko {

class Text;

/// A spinner and one line of text, which block the screen until they are removed.
class Loading : public Node {
public:
    void update(const std::string& message);

protected:
    void build() override;

private:
    Ptr<Text> _txtMessage;
};

}  // namespace velko
