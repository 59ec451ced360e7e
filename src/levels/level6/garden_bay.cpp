// The garden bay.

#include "levels/level6/circuit.h"
#include "levels/level6/gated_spot_container.h"
#include "levels/level6/rooms.h"
#include "levels/patterns/actions.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/sequence_lock.h"

namespace sevenlock::level6 {
namespace {

/// Dials that are not tapped themselves: `l<k>` steps one on, and `r<k>` back.
struct NumberDialLock : DialLock {
    void arm(Content& content) {
        // One zero for each dial, four for the lock below. The handlers here step the clips
        // directly and leave these counts alone.
        taps.assign(answer.size(), 0);
        for (Clip* dial : content.series(stem)) {
            // Buttons and dials are paired by number: dial 3 is stepped by `l3` and `r3`. The
            // handler copies `dial` and `step`, since both end with this pass of the loop.
            const auto hook = [&](std::string_view button, void (Clip::*step)()) {
                content.onClick(content.child(button, dial->number()), [this, &content, dial, step] {
                    (dial->*step)();
                    // The dials are checked after each step in either direction, so no separate
                    // button confirms the answer.
                    checkDials(content);
                });
            };
            hook("l", &Clip::nextFrame);
            hook("r", &Clip::prevFrame);
        }
    }
};

// Shows the key's symbol on the display while the key plays. Frame 1 of `ff` is the blank one, so
// symbols sit one frame up: key 8 shows frame 9.
void showSymbol(Content& keypad, Clip& key, const Callback& done) {
    keypad.child("ff").gotoAndStop(key.number() + 1);
    playButton(keypad, key, done);
}

// Runs near the end of a key's own animation, which is why it has to look outwards for the keypad
// that holds the display.
void blankDisplay(Content& key) {
    key.enclosing<Content>()->child("ff").gotoAndStop(1);
}

/// The seedling grows, once, as soon as it has both its pot and its lamp.
void growSeedling(Content& content) {
    const Vars& vars = varsOf(content);
    // Both the pot and the circuit call this, in whichever order the player finishes them. The
    // first call finds the other flag unset and returns; the second gets through. `played` is not
    // set here but on frame 2 of "vine_growth".
    if (!vars.plant_hitted || !vars.circuit_done || vars.played) return;
    // The vine's hotspot opens on the same two flags, so it has to be hooked again now to take
    // taps.
    offerHotspots(content);
    playInRoom("p1")(content);
}

}  // namespace

void bindGardenBay(Library& library) {
    const Condition vineGrown{&Vars::circuit_done, &Vars::plant_hitted};
    // The hotspots are numbered in this order, from the vine as 1 to the number lock as 8, and
    // `refreshLook` below uses these numbers. The circuit has no `open` condition although its
    // cover needs `number_used`: its frame 2 carries the marker for `number_seen`, which the
    // number dials need first.
    bindRoom(
        library, "room_main",
        {
            .hotspots =
                {
                    {.name = "vine",
                     .open = vineGrown,
                     .shut = &Vars::board_solved,
                     .look = {.stages = {vineGrown, &Vars::board_solved}}},
                    {.name = "reed",
                     .open = &Vars::circuit_done,
                     .shut = &Vars::board_solved,
                     .look = {.stages = {&Vars::circuit_done, &Vars::board_solved}}},
                    {.name = "locker",
                     .shut = {&Vars::repbox_taken, &Vars::cd_tray},
                     .look = {{&Vars::key_hitted1}, {{"sk", &Vars::repbox_taken}, {"sk1", &Vars::cd_tray}}}},
                    {.name = "circuit",
                     .shut = &Vars::circuit_done,
                     .look = {.stages = {&Vars::number_used, &Vars::circuit_opened, &Vars::circuit_done}},
                     .steps = {{2, ClueMarker{&Vars::number_seen}}}},
                    {.name = "capsule",
                     .open = &Vars::green_light,
                     .shut = &Vars::stone_taken,
                     .look = {{&Vars::green_light, &Vars::rod_hitted}, {{"sk", &Vars::stone_taken}}}},
                    {.name = "symbol-keypad",
                     .shut = &Vars::yellow_taken,
                     .look = {{&Vars::symbols_used}, {{"sk1", &Vars::yellow_taken}}}},
                    {.name = "soil-bed",
                     .shut = {&Vars::firegun_taken, &Vars::wheel_taken},
                     .look = {{&Vars::shovel_hitted1},
                              {{"sk", &Vars::firegun_taken}, {"sk1", &Vars::wheel_taken}}}},
                    {.name = "number-lock",
                     .shut = &Vars::number_used,
                     .look = {.stages = {&Vars::firegun_hitted, &Vars::number_used}}},
                },
            .items =
                {
                    {offer(Item::shovel, &Vars::shovel_taken, "sk1")},
                    {offer(Item::hook, &Vars::hook_taken, "sk2")},
                    {offer(Item::blackCell, &Vars::black_taken, "sk3")},
                },
        });
    // This takes the door's library symbol, whereas `openDoor("dd1")` further down takes the name
    // of a clip in the room.
    bindDoor(library, "door1", &Vars::door_open1);

    library.bind<Content>("plant_pot", {
                                           {1, accept(Item::seedling, &Vars::plant_hitted)},
                                           {2, Cue{growSeedling}},
                                       });
    // `played` is recorded as the growth starts, so it can't be started twice. The vine's look is
    // refreshed only near the end, when the growth has been seen.
    library.bind<Content>("vine_growth", {
                                             {2, Cue{setFlag(&Vars::played)}},
                                             {nextToLastFrame, Cue{refreshLook(1)}},
                                         });
    library.bind<Content>("reed_growth", {{nextToLastFrame, Cue{refreshLook(2)}}});
    // The flags of these two clues are the ones the cockpit's tile board needs before it can be
    // solved.
    library.bind<ClueLoop>("vine", {30, &Vars::plant_seen1, true});
    library.bind<ClueLoop>("reed", {34, &Vars::plant_seen2, true});

    library.bind<Content>("repair_box_shelf", {{1, offer(Item::repairBox, &Vars::repbox_taken)}});
    // The locker holds two items: the disc tray here and the repair box on a shelf clip of its
    // own. Its hotspot shuts only when both are taken.
    library.bind<Content>("locker", {
                                        {1, accept(Item::key, &Vars::key_hitted1)},
                                        {lastFrameOfClip, offer(Item::discTray, &Vars::cd_tray)},
                                    });

    // Until the number lock is solved the cover stays out of use, though the close-up itself can
    // be opened.
    library.bind<Content>(
        "circuit",
        {
            {1, OnlyIf<CoverClip>{&Vars::number_used, {.open = &Vars::circuit_opened, .area = "w2"}}},
        });
    library.bind<StageMirror>("circuit_lamp", {.stages = {&Vars::number_used}});
    // The puzzle has set `circuit_done` before this cue, so `growSeedling` can already count on
    // it. The close comes last and hooks the room's hotspots again, which is when the reed, opened
    // by the same flag, starts to take taps.
    library.bind<Content>("circuit_box",
                          {
                              {1, CoverClip{.area = "w1"}},
                              {2, circuitPuzzle(&Vars::circuit_done)},
                              {nextToLastFrame, Cue{{growSeedling, playInRoom("p2"), closeAtOnce}}},
                          });

    library.bind<Content>("capsule", {
                                         {1, accept(Item::rod, &Vars::rod_hitted)},
                                         {lastFrameOfClip, offer(Item::crystal, &Vars::stone_taken)},
                                     });

    // The answer is keys 8, 3, 1 and 9, which show frames 9, 4, 2 and 10 on the display. The cell
    // is offered at "s2", past the lock.
    library.bind<Content>("symbol-keypad", {
                                               {1, CoverClip{.area = "w1"}},
                                               {2, SequenceLock{.answer = "m8m3m1m9",
                                                                .needs = &Vars::symbols_seen,
                                                                .solved = &Vars::symbols_used,
                                                                .sound = "numtext",
                                                                .look = showSymbol,
                                                                .forgets = Forgets::whenFull,
                                                                .enter = "btn"}},
                                               {"s2", offer(Item::yellowCell, &Vars::yellow_taken, "sk1")},
                                           });
    // All nine keys get the cue, not just the four of the answer, or a wrong key's symbol would
    // stay on the display.
    for (int key = 1; key <= 9; ++key) {
        library.bind<Content>(numbered("symbol_key", key), {{nextToLastFrame, Cue{blankDisplay}}});
    }

    // The shovel is handed back one frame before the two finds are offered. These are separate
    // steps on one frame, so they can be taken in either order.
    library.bind<Content>("soil-bed", {
                                          {1, DigSpot{&Vars::shovel_hitted1}},
                                          {nextToLastFrame, Cue{returnShovel}},
                                          {lastFrameOfClip, offer(Item::blowtorch, &Vars::firegun_taken)},
                                          {lastFrameOfClip, offer(Item::wheel, &Vars::wheel_taken, "sk1")},
                                      });

    library.bind<Content>("number-lock", {{1, accept(Item::blowtorch, &Vars::firegun_hitted)}});
    // Hotspot 4 is the circuit, whose look has `number_used` as its first stage. It is refreshed
    // before `openDoor` closes the close-up. The dials must stand at 5, 11, 17 and 36.
    library.bind<Content>("number_dials", {
                                              {1, NumberDialLock{{.answer = {5, 11, 17, 36},
                                                                  .needs = &Vars::number_seen,
                                                                  .solved = &Vars::number_used,
                                                                  .pause = 0ms,
                                                                  .stem = "m"}}},
                                              {nextToLastFrame, Cue{refreshLook(4)}},
                                              openDoor("dd1"),
                                          });
}

}  // namespace sevenlock::level6
