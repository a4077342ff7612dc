#pragma once

namespace velko::physics {

/// What a shape is made of. A contact takes the mean of the two elasticities and the geometric means of the
/// frictions.
struct Material {
    /// The share of the speed that a bounce gives back.
    double elasticity = 0;
    double friction = 1;
    /// A lever arm in design units: a ball of radius r holds still on slopes up to `rollingFriction` / r.
    double rollingFriction = 0.05;
    double density = 1;
};

inline constexpr Material ICE{.elasticity = 0.3, .friction = 0.03, .rollingFriction = 0, .density = 0.9};

}  // namespace velko::physics
