#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Armature.h"

namespace velko {

/// An animal that comes to be served; it takes no touches. Its origin lies between its feet. The rigs are
/// those of assets/library/cast.svg.
class Customer : public Armature {
public:
    static constexpr std::string_view ANIM_IDLE = "idle";
    static constexpr std::string_view ANIM_EAT = "eat";
    static constexpr std::string_view ANIM_FAIL = "fail";

    /// By the name of its rig.
    explicit Customer(const std::string& id) : Armature(id) {}

    /// One for each name in the `customers` element of the running game's data file, in that order.
    static std::vector<Ptr<Customer>> fromData();

    const std::string& id() const { return name(); }
    void idle() { play(ANIM_IDLE); }
    void eat() { play(ANIM_EAT); }
    void fail() { play(ANIM_FAIL); }
    /// Where food flies to, in the parent's space.
    Point mouth() const;

private:
    void build() override;
};

}  // namespace velko
