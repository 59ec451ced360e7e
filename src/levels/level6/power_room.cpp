// The power room.

#include "levels/level6/gated_spot_container.h"
#include "levels/level6/popup_close_up.h"
#include "levels/level6/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/dial_lock.h"

namespace sevenlock::level6 {
namespace {

/// The wheel `wh` turns a little with every move of a drag that began on it, whichever way that goes.
/// The `gauge` has a frame for each move.
struct WheelTurner {
    // The hundredth move leaves the wheel at 100 * 4 = 400 degrees, a full turn and 40 more, with
    // the gauge on frame 100. The two must change together with the gauge's frames.
    static constexpr int movesNeeded = 100;
    static constexpr double degreesPerMove = 4;

    Flag turned;
    // Kept across releases, so the player can let go and carry on from the same angle. Only the
    // finished turn is saved, through `turned`.
    int moves = 0;

    bool done(const Level& level) const { return level.isSet(turned); }

    // The press hooks the stage and not the wheel, so the drag still counts when the pointer
    // leaves the wheel. The release takes those hooks away, which keeps moves without a press from
    // counting.
    void arm(Content& content) {
        content.onPress(content.child("wh"), [this, &content] {
            content.onStage(Event::move, [this, &content] { turn(content); });
            content.onStage(Event::release, [&content] { content.unhookStage(); });
        });
        content.child("wh").setHandCursor(false);
    }

    // The count goes up before it is used, so the first move gives 4 degrees and frame 1. At the
    // last move the flag is set and the stage unhooked before the content advances, so the same
    // drag can't count on into a finished step.
    void turn(Content& content) {
        content.child("wh").setRotation(++moves * degreesPerMove);
        content.child("gauge").gotoAndStop(moves);
        if (moves < movesNeeded) return;
        content.level().set(turned);
        content.unhookStage();
        content.advance();
    }
};

/// The desk frees the garden's capsule when its needle `mm` steps onto V after the red button was pressed.
struct SelectorPanel {
    static constexpr int markedPosition = 5;

    // The needle is found at each press: a hook ends with its button, not with the needle.
    static void arm(Content& desk) {
        // The inner handler outlives this call, so it copies `step` and refers only to the desk.
        // One body serves both buttons, which differ only in the direction of the step.
        const auto hook = [&](std::string_view button, void (Clip::*step)()) {
            desk.onClick(desk.child(button), [&desk, step] {
                Clip& needle = desk.child("mm");
                (needle.*step)();
                Vars& vars = varsOf(needle);
                // The frame is read after the step, so going from 4 to 5 with the red button
                // pressed lights the green one. Pressing red while the needle is already on 5 does
                // nothing until it steps off and back. Nothing here clears the flag, so later
                // steps leave the light on.
                if (needle.currentFrame() == markedPosition && vars.red_pressed) vars.green_light = true;
                refreshMirror(needle.child("ff"));
            });
        };
        hook("l1", &Clip::nextFrame);
        hook("r1", &Clip::prevFrame);

        // The needle's buttons are hooked above this return, so they still work when the desk is
        // opened again with red already pressed.
        if (varsOf(desk).red_pressed) return;
        desk.onClick(desk.child("btn"), [&desk] {
            desk.unhook(desk.child("btn"));
            varsOf(desk).red_pressed = true;
            // The lights don't watch the flags. Without this call they would show the press only
            // at the needle's next step.
            refreshMirror(desk.child("mm").child("ff"));
        });
    }
};

void showBackButton(Content& content) {
    backButtonOf(content).show();
}

void startReactor(Content& content) {
    roomOf(content).child("m3").child("gg").gotoAndPlay(2);
}

}  // namespace

void bindPowerRoom(Library& library) {
    // The flags hand over from spot to spot: `bulb_hitted` shuts the star panel and opens the
    // selector. Stages count from frame 2, so the selector's look is 2 with the bulb in, 3 once
    // red is pressed and 4 with the green light.
    bindRoom(library, "room_f3",
             {
                 .hotspots =
                     {
                         {.name = "valve",
                          .shut = &Vars::wheel_rotate,
                          .look = {.stages = {&Vars::wheel_hitted, &Vars::wheel_rotate}}},
                         {.name = "star-panel",
                          .shut = &Vars::bulb_hitted,
                          .look = {.stages = {&Vars::stars_used, &Vars::bulb_hitted}}},
                         {.name = "selector",
                          .open = &Vars::bulb_hitted,
                          .shut = &Vars::rod_hitted,
                          .look = {.stages = {&Vars::bulb_hitted, &Vars::red_pressed, &Vars::green_light}}},
                     },
                 .items = {{offer(Item::rod, &Vars::rod_taken, "sk2")}},
             });
    bindDoor(library, "door4", &Vars::door_open4);

    library.bind<Content>("valve", {
                                       {1, accept(Item::wheel, &Vars::wheel_hitted)},
                                       {"s1", WheelTurner{&Vars::wheel_rotate}},
                                       openDoor("dd4"),
                                   });

    // Both clues come from the workshop: the player there sets `stars_seen` for the dials, and the
    // film sets `anim_seen` for the bulb. The closing cue starts the reactor and refreshes the
    // look before it closes.
    library.bind<Content>(
        "star-panel",
        {
            {1, innerView("w1")},
            {2, DialLock{.answer = {6, 3, 4, 2},
                         .needs = &Vars::stars_seen,
                         .solved = &Vars::stars_used,
                         .onSolve = showBackButton,
                         .pause = 0ms,
                         .sound = "numtext"}},
            {"s2",
             UseTarget{
                 .item = Item::bulb, .used = &Vars::bulb_hitted, .area = "w2", .needs = &Vars::anim_seen}},
            {nextToLastFrame, Cue{{startReactor, refreshLook(3), closeAtOnce}}},
        });
    library.bind<StageMirror>("film_reminder", {.stages = {&Vars::anim_seen}});
    // Frame 2 sets the very flag that frame 1 waits for, so the first run has to be started from
    // outside this clip.
    library.bind<Content>("power_up", {{1, WaitFor{&Vars::system_on}}, {2, Cue{setFlag(&Vars::system_on)}}});

    library.bind<Content>("selector", {{1, SelectorPanel{}}});
    // With both flags set the later stage wins: red alone gives frame 2, red and green give frame
    // 3.
    library.bind<StageMirror>("selector_lights", {.stages = {&Vars::red_pressed, &Vars::green_light}});
}

}  // namespace sevenlock::level6
