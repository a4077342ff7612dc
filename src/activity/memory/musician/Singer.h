#pragma once

#include <array>

#include "engine/display/Clip.h"

namespace velko::musician {

/// A figure with an idle clip and a jump clip, both at 30 frames a second and shown one at a time.
class Performer : public Node {
public:
    /// From the clips' prefixes, "<name>_idle_" and "<name>_jump_".
    explicit Performer(std::string name) : _name(std::move(name)) {}

    void jump();
    void idle();
    bool isJumping() const { return _jump->visible(); }
    const Clip& jumpClip() const { return *_jump; }
    const Clip& idleClip() const { return *_idle; }

protected:
    void build() override;

    Ptr<Clip> _idle;
    Ptr<Clip> _jump;

private:
    std::string _name;
};

/// One of the eight animals on the ceiling, which sings when it is bumped from below.
class Singer : public Performer {
public:
    static constexpr std::array<const char*, 8> PREFIXES{"frog",  "sheep", "cat", "chicken",
                                                         "bison", "pig",   "dog", "penguin"};

    explicit Singer(int type) : Performer(PREFIXES.at(type)), _type(type) {}

    int type() const { return _type; }
    int col() const { return _col; }
    void setCol(int col) { _col = col; }

private:
    int _type;
    int _col = 0;
};

/// The raccoon who conducts from the floor. Its jump picture turns about a point above its bottom edge.
class Avatar : public Performer {
public:
    static constexpr double PIVOT_OFFSET_Y = 27;

    Avatar() : Performer("conductor") {}

    /// How far the top of the jump picture stands above its pivot.
    int jumpHeight() const;

private:
    void build() override;
};

}  // namespace velko::musician
