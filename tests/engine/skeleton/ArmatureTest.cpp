/*
 * Plays the animations of a small rig and checks the pose through bounds, bone rotations and the
 * log of ended animations. The fixture writes an atlas and the rig to a folder, loads them and
 * puts one Armature on the stage; run() then advances the engine by whole frames. Angles are
 * degrees in the rig's data and radians in the code.
 */
#include "engine/skeleton/Armature.h"

#include "TemporaryFolder.h"
#include "engine/EngineFixture.h"
#include "engine/assets/AssetManager.h"

namespace velko {
namespace {

/// An arm of 100 by 10 that points right from a joint at (20, 0), with a tool and a fan at its end.
constexpr auto ROBOT = R"(<rigs><rig name="robot">
  <bone name="arm" x="20" y="0">
    <picture texture="long" x="20" y="0"/>
    <slot name="tool" x="120" y="0">
      <picture name="none" x="120" y="0"/><picture name="stick" texture="long" x="120" y="0"/>
    </slot>
    <rig name="fan" x="50" y="0" scale="0.5">
      <bone name="blade" x="0" y="0"/>
      <animation name="spin" seconds="1" loops="true"><move bone="blade">0 0 0 1 1 1  0 0 360 1 1 1</move></animation>
    </rig>
  </bone>
  <animation name="lower" seconds="1" loops="false"><move bone="arm">0 0 0 1 1 1  0 0 90 1 1 1</move></animation>
  <animation name="poke" seconds="1" loops="true">
    <move bone="arm">0 0 0 1 1 1  30 0 0 1 1 1</move><show slot="tool">- stick stick</show>
  </animation>
</rig></rigs>)";

class ArmatureTest : public EngineFixture {
protected:
    ArmatureTest() {
        folder.write("a.atlas", R"(<atlas><page file="a-0.png" width="128" height="16">
            <region name="long" width="100" height="10" unitsWide="100" unitsHigh="10"/></page></atlas>)");
        folder.write("a.rigs", ROBOT);
        loaded.load(folder.path());
        // Has to come before the Armature is made, which looks up its rig by name as it is
        // constructed.
        engine.setAssets(&loaded);
        robot = stage.add<Armature>("robot");
        robot->listen(ANIMATION_ENDED, note("ended"));
    }

    void run(int frames) {
        while (frames-- > 0) engine.step();
    }
    double right() const { return robot->bounds().right(); }

    TemporaryFolder folder;
    AssetManager loaded;
    Ptr<Armature> robot;
};

TEST_F(ArmatureTest, BoundsFollowTheLimbsAndALastPoseIsHeld) {
    EXPECT_EQ(robot->bounds(), Rect(20, 0, 100, 10));
    robot->play("lower");
    run(2 * FRAME_RATE);
    // Turned by 90 degrees about the joint at (20, 0), the arm hangs down: its length of 100
    // becomes the height, and its right edge is the joint's own x.
    EXPECT_NEAR(right(), 20, 1e-6);
    EXPECT_NEAR(robot->height(), 100, 1e-6);
    EXPECT_THAT(log, testing::ElementsAre("ended"));
}

TEST_F(ArmatureTest, RunsAtOnePaceHoweverManyThereAreAndOnlyOnTheStage) {
    stage.add<Armature>("robot")->play("poke");
    robot->play("poke");
    run(10);
    // "poke" moves the arm 30 units in a second, one a frame, so ten frames take the right edge
    // from 120 to 130.
    EXPECT_NEAR(right(), 130, 1e-6);
    robot->removeFromParent();
    run(7);
    stage.addChild(robot);
    run(FRAME_RATE);
    // The 7 frames off the stage do not count: a full loop later the arm is again 10 units along,
    // not 17.
    EXPECT_NEAR(right(), 130, 1e-6);
    EXPECT_EQ(log.size(), 1);
}

TEST_F(ArmatureTest, AnAnimationTakesASlotOnlyWhileItKeysIt) {
    robot->play("poke");
    run(FRAME_RATE / 2);
    // Halfway, the arm has moved 15 and the stick is shown: 120 + 100 + 15.
    EXPECT_NEAR(right(), 235, 1e-6);
    run(FRAME_RATE / 2);
    EXPECT_NEAR(right(), 120, 1e-6) << "what a slot does not show has no bounds";
    robot->setSlot("tool", "stick");
    run(1);
    // The animation is back at its "-" key, which leaves the slot to setSlot(): 120 + 100, and 1
    // for the frame.
    EXPECT_NEAR(right(), 221, 1e-6);
}

TEST_F(ArmatureTest, BlendsIntoTheNextAnimation) {
    robot->play("lower");
    run(FRAME_RATE);
    robot->play("poke");
    run(2);
    // The turn left by "lower" is PI / 2, about 1.57, and "poke" has none, so two frames in the
    // bone is between them.
    EXPECT_THAT(robot->bone("arm").rotation(), testing::AllOf(testing::Gt(0.5), testing::Lt(1.3)));
    run(3);
    EXPECT_EQ(robot->bone("arm").rotation(), 0);
}

TEST_F(ArmatureTest, ANestedRigPlaysByItselfAtTheSharedTimeScale) {
    Armature& fan = robot->nested("fan");
    fan.play("spin");
    robot->play("lower");
    robot->setTimeScale(0.5);
    run(FRAME_RATE / 2);
    // Half a second at half speed is a quarter of each animation: 90 of the blade's 360 degrees,
    // and 22.5 of the arm's 90, which is PI / 8. The fan sits 50 - 20 = 30 units from the joint.
    EXPECT_NEAR(fan.bone("blade").rotation(), PI / 2, 1e-6);
    EXPECT_NEAR(fan.toStage().y, 30 * std::sin(PI / 8), 1e-6);
}

TEST_F(ArmatureTest, UnknownNamesAreDataErrors) {
    EXPECT_THROW(make<Armature>("ghost"), DataError);
    EXPECT_THROW(robot->play("dance"), DataError);
    EXPECT_THROW(robot->setSlot("tool", "spoon"), DataError);
    EXPECT_THROW(robot->nested("arm"), DataError);
}

}  // namespace
}  // namespace velko
