/*
 * Checks the geometry of clips: rotation, overlap, windows, masks and the iris. The art is made of
 * pictures of two by two cells, so a solid or faint quarter can be worked out by hand. Results are
 * read back through the clips' own questions, through stage.hitAt and through the regions of
 * stage.draw.
 */
#include "platform/stage_fixture.h"

namespace sevenlock {
namespace {

using Shapes = StageTest;
using Region = std::vector<Rect>;

TEST_F(Shapes, RotationIsExactAndReadsBackWithinAHalfTurn) {
    Clip& dial = show({});
    // Angles read back above -180 and up to 180: 270 - 360 is -90, and -725 + 720 is -5. Both half
    // turns read as 180.
    for (const auto& [set, read] : {std::pair{180, 180}, {-180, 180}, {540, 180}, {270, -90}, {-725, -5}}) {
        dial.setRotation(set);
        EXPECT_EQ(dial.rotation(), read);
    }
    dial.setRotation(0);
    // 1002 steps of 45 make 45090 degrees, which is 125 full turns and a quarter, so (10, 0) must
    // land on (0, 10). Error gathered by reading back and adding would show here.
    for (int step = 0; step < 1002; ++step) dial.setRotation(dial.rotation() + 45);
    EXPECT_EQ(dial.toStage({10, 0}), (Point{0, 10}));
}

TEST_F(Shapes, OverlapGoesByBoundsOrByPixelsAndNeverByGlow) {
    // Only the upper left cell is solid, from 0 to 10 each way, while the bounds reach 20. Hence a
    // probe at 11 meets the bounds but no solid pixel, and one at 9 meets both. At 21 the gap is
    // 1, which the glow of 50 would bridge if it counted.
    Clip& corner = show(box({0, 0, 20, 20}, 0b0001));
    Clip& probe = show(box({0, 0, 20, 20}));
    corner.setGlow(Glow{.blur = 50});
    const auto overlapAt = [&](double x) {
        probe.setX(x);
        return std::pair{corner.boundsOverlap(probe), corner.pixelsOverlap(probe)};
    };
    EXPECT_EQ(overlapAt(21), std::pair(false, false));
    EXPECT_EQ(overlapAt(11), std::pair(true, false));
    EXPECT_EQ(overlapAt(9), std::pair(true, true));
}

TEST_F(Shapes, AClipDrawnOnlyFaintlyOverlapsOnlyByTheHitAreaItStates) {
    Clip& grip = show(box({0, 0, 40, 40}));
    Clip& faintDot = show(box({10, 10, 20, 20}, 0));
    EXPECT_FALSE(faintDot.boundsOverlap(grip));
    EXPECT_FALSE(grip.pixelsOverlap(faintDot));
    ASSERT_EQ(defects.size(), 2U);
    EXPECT_THAT(defects[0], testing::HasSubstr("has no shape"));
    // The two questions above left these defects on purpose. TearDown fails the test if any
    // remain.
    defects.clear();

    Clip& statedDot = show({.hitArea = Rect{10, 10, 20, 20}, .placements = {picture({10, 10, 20, 20}, 0)}});
    EXPECT_TRUE(statedDot.boundsOverlap(grip));
    EXPECT_TRUE(grip.pixelsOverlap(statedDot));
    // Presses keep their rule: the faint dot takes none.
    grip.onPress(faintDot, note("faint"));
    tap({20, 20});
    EXPECT_EQ(diary(), Lines{});
}

TEST_F(Shapes, AWindowMovesWithItsClipAndDropsWhatLiesOutside) {
    // The window cuts the first picture to x 40 to 50 and loses the second, which starts at 90.
    // Moved by (100, 10), the bounds become 10 by 40 at (140, 10), while the drawn region is the
    // whole window.
    Clip& strip = show(
        {.window = Rect{0, 0, 50, 50}, .placements = {picture({40, 0, 40, 40}), picture({90, 0, 40, 40})}});
    strip.moveTo({100, 10});
    const Drawing drawing = stage.draw();
    ASSERT_EQ(drawing.size(), 1U);
    EXPECT_EQ(drawing[0].region, (Region{{100, 10, 50, 50}}));
    EXPECT_EQ(strip.bounds(), (Rect{140, 10, 10, 40}));
}

TEST_F(Shapes, AMaskShowsAndLetsThePlayerPressOnlyWhatLiesUnderIt) {
    // The lens lacks its lower right cell. At (50, 60) it therefore lets through a full upper row
    // and the lower left cell, and (65, 75) falls in the gap. While it serves as a mask it is not
    // drawn itself, so there is one drawing instead of two.
    Clip& scanner = show(
        {.blocks = true,
         .placements = {clip("bones", box({0, 0, 200, 200})), clip("lens", box({0, 0, 20, 20}, 0b0111))}});
    Clip& bones = scanner.child("bones");
    bones.setMask(&scanner.child("lens"));
    scanner.child("lens").moveTo({50, 60});

    const Drawing drawing = stage.draw();
    ASSERT_EQ(drawing.size(), 1U);
    EXPECT_EQ(drawing[0].region, (Region{{50, 60, 20, 10}, {50, 70, 10, 10}}));
    EXPECT_EQ(stage.hitAt({55, 75}), &bones);
    EXPECT_EQ(stage.hitAt({65, 75}), nullptr);

    bones.setMask(nullptr);
    EXPECT_EQ(stage.draw().size(), 2U);
}

TEST_F(Shapes, AnIrisOpensFromItsStartPointAndThenIsGone) {
    show(box({100, 100, 200, 100})).irisIn(5, 1s, Easing::linear);
    EXPECT_TRUE(stage.draw().empty());
    wait(250ms);
    EXPECT_TRUE(stage.animating());
    // After a quarter of the time the opening is 50 wide, a quarter of the box's 200, and centred
    // on the box's middle at (200, 150).
    EXPECT_EQ(stage.draw().at(0).region, (Region{{175, 125, 50, 50}}));
    wait(750ms);
    // The empty region means that nothing limits the picture any more. It does not mean that
    // nothing is drawn, as before the start, when the drawing itself was empty.
    EXPECT_EQ(stage.draw().at(0).region, Region{});
    EXPECT_FALSE(stage.animating());
}

}  // namespace
}  // namespace sevenlock
