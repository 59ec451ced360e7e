// The laboratory, which is full of mist until its fan runs.

#include "levels/level6/gated_spot_container.h"
#include "levels/level6/popup_close_up.h"
#include "levels/level6/rooms.h"
#include "levels/level6/sliding_block_puzzle.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/dial_lock.h"

namespace sevenlock::level6 {
namespace {

/// The mist `byn` drifts in a loop, until it is played from "ss" and clears.
class Mist : public LevelClip {
    // The loop turns back one frame before "ss", so the clip gets past that point by a jump, as
    // clearMist makes. From "ss" it plays through to its last frame with input shut.
    void onFrame(int frame) override {
        const int clearing = resolve("ss");
        // A lab entered after the mist has gone skips to the end, past the frames that shut and
        // open the gate.
        if (frame == 1 && level().isSet(&Vars::mist_gone)) {
            gotoAndStop(lastFrameOfClip);
        } else if (frame == clearing - 1) {
            gotoAndPlay(2);
        } else if (frame == clearing) {
            // The gate shut here opens again on the last frame but one, so a clip stopped in
            // between would leave input shut. The flag is set now because hookHotspots, which runs
            // when the gate opens, finds four of the hotspots by it.
            level().closeInputGate();
            level().set(&Vars::mist_gone);
        } else if (frame == totalFrames() - 1) {
            level().openInputGate();
            // The lab is clear: its container offers what the mist hid.
            if (auto* lab = dynamic_cast<GatedSpotContainer*>(level().find("ff"))) lab->hookHotspots();
        } else if (frame == totalFrames()) {
            stop();
        }
    }
};

/// It lies above the room, and would hide the fan's close-up.
Action showMist(bool shown) {
    return [shown](Content& content) { content.level().child("byn").setVisible(shown); };
}

// The violet cell is within reach once mist_gone is set, which Mist does on frame "ss", so the
// jump there comes before the hooking.
void clearMist(Content& fan) {
    fan.level().child("byn").gotoAndPlay("ss");
    roomOf(fan).hookLooseItems();
}

// The grille sits inside the vent's content, which waits on frame 1; this moves that outer clip on
// to frame 2.
void showFanSocket(Content& grille) {
    grille.enclosing<Content>()->gotoAndStop(2);
}

void deselect(Content& content) {
    levelOf(content).prev();
}

void dropTablet(Content& content) {
    levelOf(content).retireTablet();
}

/// Opening the dots view also brings the desk's chart lamp `cc` up to date.
NestedCloseUp dotsView() {
    NestedCloseUp view = innerView("w1");
    view.onOpen = [](Content& dots) {
        dots.enclosing<Content>()->child("cc").gotoAndStop(varsOf(dots).cod_hitted ? 2 : 1);
    };
    return view;
}

/// The lock's last frame, with its seedling gone.
void showEmptyNursery(Content& lock) {
    lock.skipAhead();
}

}  // namespace

void bindLaboratory(Library& library) {
    // The order of the list numbers the hotspots: blocks is `m1`, which refreshLook(1) names, and
    // vent is `m5`, which mendLoadedGame tests as TopCount 5. A change of order or count must be
    // carried there and into the table of rooms in level.cpp. The vent has no `open` condition, so
    // it takes a tap in the mist, while the other four wait for the flag that the fan in the vent
    // brings about.
    bindRoom(
        library, "room_f2",
        {
            .hotspots =
                {
                    {.name = "blocks",
                     .open = &Vars::mist_gone,
                     .shut = &Vars::puzzle_solved,
                     .look = {.stages = {&Vars::puzzle_solved}},
                     .steps = {{2, WaitFor{&Vars::puzzle_solved}},
                               {"s1", Cue{{refreshLook(1), returnToRoom}}},
                               {"s2", offer(Item::bulb, &Vars::bulb_taken)}}},
                    {.name = "mount",
                     .open = &Vars::mist_gone,
                     .shut = &Vars::card_hitted,
                     .look = {.stages = {&Vars::Repbox_hitted, &Vars::Repbox_clicked, &Vars::card_hitted}}},
                    {.name = "desk",
                     .open = &Vars::mist_gone,
                     .shut = {&Vars::key_taken1, &Vars::dots_used, &Vars::all_angles},
                     .look = {{&Vars::cod_hitted, &Vars::all_angles}, {{"sk", &Vars::key_taken1}}}},
                    {.name = "nursery",
                     .open = &Vars::mist_gone,
                     .shut = &Vars::plant_taken,
                     .look = {{&Vars::letters_used}, {{"sk", &Vars::plant_taken}}}},
                    {.name = "vent",
                     .shut = &Vars::fan_hitted,
                     .look = {.stages = {&Vars::gun_hitted, &Vars::fan_hitted}},
                     .steps = {{1, Cue{showMist(true)}}, {2, Cue{showMist(false)}}}},
                },
            .items = {{offer(Item::violetCell, &Vars::violet_taken, "sk1"), &Vars::mist_gone}},
        });
    bindDoor(library, "door3", &Vars::door_open3);
    library.bind<Mist>("mist");

    // The fan found here is the one that vent_fan accepts, so this dig comes before the mist can
    // clear.
    library.bind<Content>("sand_trough", {
                                             {1, DigSpot{&Vars::shovel_hitted2}},
                                             {nextToLastFrame, Cue{returnShovel}},
                                             {lastFrameOfClip, offer(Item::fan, &Vars::fan_taken)},
                                         });

    // Solving sends the surrounding close-up to "s1", where the hotspot's own steps refresh its
    // look and return to the room; "s2" then offers the bulb.
    library.bind<Content>("blocks", {{1, SlidingBlockPuzzle{&Vars::puzzle_solved, playHotspotsRun}}});

    // The card sets card_hitted at once, which shuts the hotspot, while the door waits for the
    // last frame. A game saved in between is put right by mendLoadedGame.
    library.bind<Content>("mount", {
                                       {1, accept(Item::repairBox, &Vars::Repbox_hitted)},
                                       {2, CoverClip{.open = &Vars::Repbox_clicked, .area = "w2"}},
                                       {3, accept(Item::card, &Vars::card_hitted, "w3")},
                                       openDoor("dd3"),
                                   });

    library.bind<Content>("desk", {{1, offer(Item::key, &Vars::key_taken1)}});
    library.bind<Content>("dots_view", {
                                           {1, OnlyIf<NestedCloseUp>{unless(&Vars::dots_used), dotsView()}},
                                           {2, ClueMarker{&Vars::dots_seen}},
                                       });
    library.bind<Content>("comet_chart",
                          {
                              {1, accept(Item::cartridge, &Vars::cod_hitted, "w2")},
                              {2, CoverClip{.area = "w1", .onOpen = setFlag(&Vars::angles_seen)}},
                          });

    // The lock needs letters_seen as well as the answer 3, 7, 12, 1. Solving it sets letters_used,
    // which also ends the tablet's entry in the takes table, in step with dropTablet.
    library.bind<Content>("nursery", {
                                         {1, CoverClip{.area = "w1", .onOpen = deselect}},
                                         {2, DialLock{.answer = {3, 7, 12, 1},
                                                      .needs = &Vars::letters_seen,
                                                      .solved = &Vars::letters_used,
                                                      .onSolve = dropTablet,
                                                      .pause = 0ms,
                                                      .sound = "numtext"}},
                                         {"s2", PickupSpot{.item = Item::seedling,
                                                           .taken = &Vars::plant_taken,
                                                           .onTake = showEmptyNursery,
                                                           .picture = "sk"}},
                                     });

    library.bind<Content>("vent", {{1, WaitFor{&Vars::gun_hitted}}});
    library.bind<Content>("vent_grille", {
                                             {1, accept(Item::boltGun, &Vars::gun_hitted)},
                                             {nextToLastFrame, Cue{showFanSocket}},
                                         });
    // The vent's step on frame 2 hides the mist during the close-up, and its step on frame 1 shows
    // it again, so the close-up has to shut for the clearing to be seen.
    library.bind<Content>("vent_fan", {
                                          {1, accept(Item::fan, &Vars::fan_hitted)},
                                          {nextToLastFrame, Cue{{clearMist, closeAtOnce}}},
                                      });
}

}  // namespace sevenlock::level6
