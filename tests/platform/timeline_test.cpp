/*
 * Checks how a clip's frames, scripts and children work together: what a jump runs, when children
 * are placed and dropped, and what happens if a script removes its own clip. Scripted symbols note
 * their name and frame on entering it, so the diary shows the exact order of scripts. Tests that
 * provoke defects take them out with std::exchange, because TearDown accepts none that are left.
 */
#include "platform/stage_fixture.h"
#include "platform/table_entry.h"

namespace sevenlock {
namespace {

using Timeline = StageTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Timeline, AJumpSetsPlayingPlacesChildrenAndRunsTheScriptWhoseOwnJumpStands) {
    const Symbol art{.frames = 9, .placements = {clip("key", {}, {.first = 3, .last = 3})}};
    // By the time the script runs, the jump has already set playing and placed the key. The
    // script's own jump to 5 comes last and must win: if the outer gotoAndPlay set playing again
    // afterwards, the door would move on from frame 5.
    Clip& door = show(scripted("door", art, [](Clip& self, int frame) {
        if (frame != 3) return;
        EXPECT_TRUE(self.playing());
        EXPECT_NE(self.find("key"), nullptr);
        self.gotoAndStop(5);
    }));

    door.gotoAndPlay(3);
    EXPECT_EQ(diary(), (Lines{"door1", "door3", "door5"}));
    wait(1s);
    EXPECT_EQ(door.currentFrame(), 5);
    EXPECT_EQ(door.find("key"), nullptr);
}

TEST_F(Timeline, AJumpThatGoesNowhereRunsAndRebuildsNothing) {
    Clip& door = show(scripted(
        "door",
        {.frames = 3, .labels = {{"ajar", 2}}, .placements = {clip("key", {}, {.first = 2, .last = 2})}}));
    // Already on the first frame, so this must not run the script again. The second nextFrame
    // below does the same at the last frame.
    door.prevFrame();
    door.gotoAndStop("ajar");
    const Handle<> key = door.child("key");

    // The door is on frame 2 already, so only the playing state changes. The unknown label then
    // changes nothing, not even that state, and the key is still the same instance.
    door.gotoAndPlay(2);
    door.gotoAndStop("wide");
    EXPECT_TRUE(door.playing());
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre(HasSubstr("(door) has no label \"wide\"")));
    door.gotoAndStop(2);
    EXPECT_FALSE(door.playing());
    EXPECT_TRUE(key);

    door.nextFrame();
    door.nextFrame();
    // The label sits on frame 2, and frame 3 has none of its own, so it still counts as "ajar".
    EXPECT_EQ(door.currentLabel(), "ajar");
    EXPECT_EQ(diary(), (Lines{"door1", "door2", "door3"}));
}

TEST_F(Timeline, AScriptRunsBeforeThoseOfNewChildrenAndCanMoveThemPastTheirFirst) {
    // The lid is listed after the dial, so the dial's script finds it only if all children are
    // placed before any of their scripts run.
    const auto seesSibling = [](Clip& self, int) { EXPECT_NE(self.parent()->find("lid"), nullptr); };
    // With no frames of its own the group follows those of its parent: the pin is placed when the
    // safe reaches frame 2, although the group has been there since frame 1.
    const Symbol group{.frames = 0, .placements = {clip("pin", scripted("pin"), {.first = 2, .last = 2})}};
    const Symbol art{.frames = 2,
                     .placements = {clip("dial", scripted("dial", {}, seesSibling), {.first = 2, .last = 2}),
                                    clip("", group),
                                    clip("lid", scripted("lid", {.frames = 4}), {.first = 2, .last = 2})}};
    Clip& safe = show(scripted("safe", art, [](Clip& self, int frame) {
        // This runs before the new children's first scripts, so the lid notes lid4 at once and
        // lid1 never. The dial and the pin follow when the safe's script is done.
        if (frame == 2) self.child("lid").gotoAndStop(lastFrameOfClip);
    }));

    safe.gotoAndStop(2);
    wait(1s);
    EXPECT_EQ(diary(), (Lines{"safe1", "safe2", "lid4", "dial1", "pin1"}));
}

TEST_F(Timeline, AChildIsOneInstanceForExactlyOneRunOfFrames) {
    // Two placements share one name, and the name alone must not carry an instance over from frame
    // 3 to frame 4.
    Clip& chest = show({.frames = 4,
                        .placements = {clip("lid", box({0, 0, 50, 50}), {.first = 1, .last = 3}),
                                       clip("lid", box({0, 0, 50, 50}), {.first = 4, .last = 4})}});
    const Handle<> lid = chest.child("lid");
    lid->setX(100);
    chest.onPress(*lid, note("pressed"));

    // Frames 1 to 3 are a single run, so the lid keeps its x of 100 and its handler, and the tap
    // at 110 hits it.
    chest.gotoAndStop(3);
    tap({110, 10});
    EXPECT_EQ(diary(), Lines{"pressed"});

    // Frame 4 brings the other lid, and frame 1 a fresh instance of the first one: the old
    // position and handler do not come back.
    for (const int frame : {4, 1}) {
        chest.gotoAndStop(frame);
        EXPECT_FALSE(lid);
        EXPECT_EQ(chest.child("lid").x(), 0);
        EXPECT_FALSE(chest.child("lid").listens(Event::press));
    }
}

TEST_F(Timeline, OnlyALoopPlaysByItselfAndOnlyALoopGoesRound) {
    Clip& still = show({.frames = 3});
    show(scripted("flame", {.frames = 3, .loops = true}));
    // At thirty frames a second, 140 ms hold four steps after the first frame: 2, 3, 1, 2. The
    // endless flame does not keep the stage from being settled, but a clip that was told to play
    // does.
    wait(140ms);
    EXPECT_EQ(still.currentFrame(), 1);
    EXPECT_EQ(diary(), (Lines{"flame1", "flame2", "flame3", "flame1", "flame2"}));
    EXPECT_TRUE(stage.settled());

    still.play();
    EXPECT_FALSE(stage.settled());
    // Three more steps pass, and the third would take a loop back to frame 1.
    wait(110ms);
    EXPECT_EQ(still.currentFrame(), 3);
    EXPECT_TRUE(stage.settled());
}

TEST_F(Timeline, AScriptMayLeaveTheRoomThatIsBeingBuiltAndRunsToItsEnd) {
    Handle<> trap;
    const auto leave = [&](Clip& self, int) {
        trap = self;
        // This drops the room, and with it the clip whose script is running. The remaining calls
        // are made on a removed clip: they must leave no line, timer or defect, even for a child
        // that does not exist. The lamp's script never gets its turn.
        self.parent()->parent()->gotoAndStop(3);
        self.remove();
        self.after(1ms, note("late"));
        self.gotoAndStop(2);
        self.child("gone").hide();
        note("finished in " + self.path())();
    };
    const Symbol room{
        .placements = {clip("trap", scripted("trap", {.frames = 2}, leave)), clip("lamp", scripted("lamp"))}};
    Clip& house = show({.frames = 3,
                        .placements = {clip("room", room, {.first = 2, .last = 2}),
                                       clip("hall", scripted("hall"), {.first = 3, .last = 3})}});

    // Clips removed during an event are freed as the event ends, which keeps self valid until the
    // script returns.
    stage.handle([&] { house.gotoAndStop(2); });
    wait(1s);
    EXPECT_EQ(diary(), (Lines{"trap1", "hall1", "finished in room.trap"}));
    EXPECT_FALSE(trap);
}

TEST_F(Timeline, AWalkOverTheTreeMayRemoveWhatItVisits) {
    Clip& shelf = show({.placements = {clip("jar1", {}), clip("jar2", {}), clip("jar3", {})}});
    shelf.forEach([&](Clip& each) {
        // The walk visits the clip it starts from as well, and that one has to stay.
        if (&each == &shelf) return;
        note(each.name())();
        each.remove();
    });
    EXPECT_EQ(diary(), (Lines{"jar1", "jar2", "jar3"}));
}

TEST_F(Timeline, AnEventThatThrowsFreesWhatItRemovedAndMarksTheStageInterrupted) {
    struct Counted : Clip {
        explicit Counted(int& freed) : freed(freed) {}
        ~Counted() override { ++freed; }
        int& freed;
    };
    // The counter is a local that each Counted writes to when destroyed, and the stage outlives
    // the test body. Both clips must therefore be freed before the test ends.
    int freed = 0;
    Clip& shelf = show({});
    Clip& first = shelf.add("empty", std::make_unique<Counted>(freed));
    const auto removeAndFail = [&] {
        first.remove();
        throw std::out_of_range("no such jar");
    };
    // The exception passes through two nested events, and the removed clip must be freed exactly
    // once on the way.
    EXPECT_THROW(stage.handle([&] { stage.handle(removeAndFail); }), std::out_of_range);
    EXPECT_EQ(freed, 1);
    EXPECT_TRUE(stage.interrupted());

    // The stage's book-keeping is whole again: the next event frees what it removes as it ends.
    Clip& second = shelf.add("empty", std::make_unique<Counted>(freed));
    stage.handle([&] { second.remove(); });
    EXPECT_EQ(freed, 2);
}

TEST_F(Timeline, AnEntryThatATableLacksIsADefectOfTheAskerAndNothingThrows) {
    Clip& dial = show(scripted("dial"));
    constexpr std::array headings{90.0, 180.0, -90.0, 0.0};
    // In a map the number is a key and not a position, so 2 is missing although the table has two
    // entries.
    const std::map<int, std::string> slots{{1, "first"}, {3, "third"}};

    EXPECT_EQ(entryOf(dial, headings, 3), &headings[3]);
    EXPECT_EQ(*entryOf(dial, slots, 3), "third");
    EXPECT_EQ(entryOf(dial, headings, 4), nullptr);
    EXPECT_EQ(entryOf(dial, headings, -1), nullptr);
    EXPECT_EQ(entryOf(dial, slots, 2), nullptr);
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre(HasSubstr("(dial) has no entry 4 in a table of 4"),
                                                        HasSubstr("(dial) has no entry -1 in a table of 4"),
                                                        HasSubstr("(dial) has no entry 2 in a table of 2")));

    // A removed clip's code may still be running to its end, and its asking is no defect.
    dial.remove();
    EXPECT_EQ(entryOf(dial, headings, 7), nullptr);
}

TEST_F(Timeline, AClipWithItsOwnRateRunsEveryScriptAndThenLetsTheStageSleep) {
    show(scripted("splash", {.frames = 5, .rate = 200})).play();
    // At a rate of 200 a frame lasts 5 ms, far less than a stage tick, and no script may be
    // skipped. Frames 2 to 4 come at 5, 10 and 15 ms, and the last at 20.
    wait(19ms);
    EXPECT_EQ(diary(), (Lines{"splash1", "splash2", "splash3", "splash4"}));
    wait(1ms);
    EXPECT_EQ(diary(), Lines{"splash5"});
    EXPECT_FALSE(stage.animating());
    EXPECT_FALSE(stage.nextDue());
}

TEST_F(Timeline, KeyedMotionGlidesBetweenFramesAndTurnsAboutItsPivot) {
    const Placement keyed{
        .last = 3,
        .pose = {.x = 100},
        .pivot = {10, 0},
        .tracks = {{Track::Property::y, {{1, 0}, {3, 80}}}, {Track::Property::rotation, {{2, 0}, {3, 90}}}}};
    Clip& chest = show({.frames = 3, .rate = 10, .placements = {clip("lid", box({0, 0, 20, 20}), keyed)}});
    const Clip& lid = chest.child("lid");

    chest.play();
    wait(25ms);
    // 25 ms are a quarter of a frame at rate 10. The y track climbs 80 over two frames, so it
    // stands at 10, and the turn begins only at frame 2.
    EXPECT_EQ(lid.toStage(), (Point{100, 10}));
    EXPECT_EQ(stage.draw().at(0).matrix, Matrix::translation({100, 10}));
    wait(1s);
    // Turned by 90 degrees about (10, 0), the lid's origin goes to (10, -10). Adding x 100 and y
    // 80 gives (110, 70).
    EXPECT_EQ(lid.toStage(), (Point{110, 70}));
}

}  // namespace
}  // namespace sevenlock
