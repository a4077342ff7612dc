#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"

namespace velko {

/// A node that is nothing but a box, so that a test needs no graphics.
class Block : public Node {
public:
    explicit Block(Size size = {100, 100}) : _size(size) {}
    std::optional<Rect> content() const override { return Rect{{}, _size}; }

private:
    Size _size;
};

/// An engine without ports, and a log for the order of things.
class EngineFixture : public testing::Test {
protected:
    Action note(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    std::vector<std::string> log;
    Engine engine{{.seed = 1}, {1280, 720}};
    Node& stage = engine.stage();
};

}  // namespace velko
