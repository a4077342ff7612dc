#pragma once

#include "Flight.h"
#include "engine/display/Clip.h"
#include "engine/display/Image.h"

namespace velko::vavezovedovo {

/// The cannon on its own island: a barrel that turns about its middle, under the body that holds it.
class Cannon : public Node {
public:
    static constexpr Seconds ANIM_TIME = 0.5s;

    /// Adds to the barrel's rotation, in radians clockwise; the angle has no limit.
    void rotate(double angle);
    double getRotation() const { return _angle; }
    /// Fades the barrel and body out or in; the island stays.
    void hide();
    void show();
    /// Whether barrel and body are wholly shown.
    bool isReady() const { return _body->alpha() == 1 && _barrel->alpha() == 1; }

private:
    void build() override;
    void fade(double alpha);

    double _angle = 0;
    Ptr<Image> _barrel;
    Ptr<Image> _body;
};

/// A fish clip that leaps out of the sea in its own column.
class Fish : public Clip {
public:
    using Clip::Clip;

    void init(double halfPeriod);
    void update(double seconds) { _leap.update(seconds); }
    void move();
    const Leap& leap() const { return _leap; }
    /// The point whose touch knocks a ball back.
    Point tip() const;

private:
    void build() override;

    Leap _leap;
};

/// A tree on an island that sways to and fro about its foot.
class Tree : public Image {
public:
    using Image::Image;

    /// Starts it swaying at a fresh, random pace.
    void reset();
    void update();
    void move() { setRotation(_nextSkew); }

private:
    void build() override { setAnchor(BOTTOM_CENTER); }

    double _angularVelocity = 0;  ///< radians a frame
    double _nextSkew = 0;
};

/// A cloud that drifts across the sky, turns back beyond an edge, and bobs in step with the others.
class Cloud : public Image {
public:
    Cloud(Texture texture, double initialY);

    /// `time` since the start, for the bobbing.
    void update(Seconds time);
    void move() { setX(_nextX); }

private:
    void build() override;

    double _speedX = 0;  ///< units a frame
    double _nextX = 0;
    double _initialY;
};

}  // namespace velko::vavezovedovo
