/*
 * Runs delays, intervals, tweens and ticks against a stage clock that the tests move with wait, so
 * that due times can be checked to the millisecond. Callbacks write lines into the diary, and
 * reading the diary empties it, so each expectation covers only what happened since the last read.
 */
#include "platform/stage_fixture.h"

namespace sevenlock {
namespace {

using Scheduling = StageTest;

TEST_F(Scheduling, WhateverAClipStartedEndsWithIt) {
    for (const auto end : {&Clip::remove, &Clip::dropPendingWork}) {
        Clip& room = show({.placements = {clip("owner", {})}});
        Clip& owner = room.child("owner");
        Clip& slid = show({});
        Clip& dragged = show({});
        owner.after(600ms, note("delay"));
        owner.every(400ms, note("interval"));
        owner.tween(slid, 1s, {.x = 100, .easing = Easing::linear}, note("tween"));
        owner.startDrag(dragged);
        owner.setPointerHidden(true);
        owner.onStage(Event::move, note("move"));
        // At 500 ms the interval has fired once, the 600 ms delay is still pending and the linear
        // tween is halfway, which is the 50 that slid must keep below.
        wait(500ms);
        stage.move({7, 7});
        EXPECT_EQ(diary(), (Lines{"interval", "move"}));
        // Hooked only after the diary was read, because the ticks of the first 500 ms would have
        // filled it.
        owner.onStage(Event::tick, note("tick"));

        (room.*end)();
        EXPECT_FALSE(stage.nextDue());
        wait(2s);
        stage.move({90, 90});
        EXPECT_EQ(diary(), Lines{});
        EXPECT_EQ(slid.x(), 50);
        EXPECT_EQ(dragged.position(), (Point{7, 7}));
        EXPECT_EQ(stage.cursor(), Cursor::arrow);
    }
}

TEST_F(Scheduling, ATweenCompletesOnTimeWithoutTargetDistanceOrLength) {
    Clip& owner = show({.placements = {clip("gone", {})}});
    owner.tween(owner.child("gone"), 100ms, {.x = 50}, note("no target"));
    owner.tween(owner, 50ms, {.x = 0}, note("no distance"));
    owner.tween(owner, 1ms, {.alpha = 0, .visible = false}, note("no length"));
    // The tween belongs to owner, so losing its target does not hold back its note at 100 ms.
    // Notes come by due time (1, 50, 100 ms), not in the order of the calls.
    owner.child("gone").remove();
    EXPECT_EQ(diary(), Lines{});

    wait(99ms);
    EXPECT_EQ(diary(), (Lines{"no length", "no distance"}));
    EXPECT_FALSE(owner.visible());
    wait(1ms);
    EXPECT_EQ(diary(), Lines{"no target"});
}

TEST_F(Scheduling, ANewTweenTakesOverOnlyTheNamedPropertyFromWhereItStands) {
    Clip& tile = show({});
    tile.tween(tile, 1s, {.x = 100, .y = 100, .easing = Easing::linear});
    wait(500ms);
    // Here x stands at 50, so this tween has 40 to go, while y stays with the first tween and
    // reaches 60 at 600 ms.
    tile.tween(tile, 200ms, {.x = 10});
    wait(100ms);
    EXPECT_EQ(tile.position(), (Point{20, 60}));  // Easing out, it has come three quarters of the way.
    wait(1s);
    EXPECT_EQ(tile.position(), (Point{10, 100}));
}

TEST_F(Scheduling, AnIntervalKeepsItsStateAndMayCancelItself) {
    Clip& owner = show({});
    TimerId timer = 0;
    timer = owner.every(10ms, [&, count = 0]() mutable {
        // The third beat, at 30 ms, cancels its own timer and then still reads count, so a running
        // callback has to outlive its cancelling. Uncancelled, it would beat six times in 60 ms.
        if (++count == 3) owner.cancel(timer);
        note(numbered("beat", count))();
    });
    owner.after(25ms, note("between"));
    wait(60ms);
    EXPECT_EQ(diary(), (Lines{"beat1", "beat2", "between", "beat3"}));
}

TEST_F(Scheduling, TicksComeThirtyASecondHoweverTimeIsHandedOver) {
    show({}).onStage(Event::tick, note("tick"));
    for (const Time step : {Time(1s), Time(20ms), Time(1ms)}) {
        // One second is handed over in 1, 50 or 1000 pieces. A tick lasts a third of a millisecond
        // over 33 ms, so most of the short steps contain none, and the remainder must carry over.
        for (Time passed{}; passed < 1s; passed += step) wait(step);
        EXPECT_EQ(diary().size(), 30U);
    }
}

}  // namespace
}  // namespace sevenlock
