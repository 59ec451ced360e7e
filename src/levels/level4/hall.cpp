// The hall.

#include "levels/level4/rooms.h"
#include "levels/level4/stations.h"
#include "levels/patterns/dial_lock.h"
#include "levels/patterns/passage_button.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/socket_set.h"
#include "levels/patterns/tile_swap_puzzle.h"

namespace sevenlock::level4 {
namespace {

/// An emblem can be chosen only with its glass `dd` open. The tap that finds it shut opens it.
bool openGlass(Clip& tile) {
    Clip& glass = tile.child("dd");
    // The glass waits at "a2" once open, so only then does a tap choose the emblem. A tap at
    // another label starts the opening from frame 2 and is refused: the first tap opens, a later
    // one chooses.
    if (glass.currentLabel() == "a2") return true;
    glass.gotoAndPlay(2);
    return false;
}

// Plays both glasses on from "a3" after a swap. Each of the two emblems must then be opened again
// before it can be chosen.
void shutGlasses(Content& /*content*/, Clip& first, Clip& second) {
    for (Clip* tile : {&first, &second}) tile->child("dd").gotoAndPlay("a3");
}

// Closes the close-up only after sparkleTime has passed. The trapdoor runs it after retireCloseUp,
// once the brass key is taken.
void closeAfterSparkle(Content& content) {
    content.after(sparkleTime, [&content] { closeCloseUp(content); });
}

// Runs when the engine's last cover opens, so that no item is left selected once the close-up is
// retired.
void deselect(Content& content) {
    content.level().selectNothing();
}

}  // namespace

void bindHall(Library& library) {
    // The hall's gate opens on close, and main is not among the rooms for which Level4::enterRoom
    // opens it.
    bindTowerRoom(library, "room_main", HotspotContainer::Gate::opensOnClose);

    // The button numbers do not follow the room numbers: r2 leads to f3 and r3 to f2.
    library.bind<Content>("doors", {
                                       {1, PassageButton{"f1", "r1"}},
                                       {1, PassageButton{"f3", "r2"}},
                                       {1, PassageButton{"f2", "r3"}},
                                   });
    library.bind<Content>("long_clock", {{1, UseTarget{Item::pendulum, &Vars::pend_hitted}}});

    // src4_hitted serves twice, as the flag of the fourth socket and as the sign that all are
    // filled. The takes table also ends the screwdriver with it, so the three uses must stay in
    // step.
    bindStation(
        library, "vent",
        {
            {1, SocketSet{.sockets = socketsFor(Item::screwdriver, {&Vars::src1_hitted, &Vars::src2_hitted,
                                                                    &Vars::src3_hitted, &Vars::src4_hitted}),
                          .allFilled = &Vars::src4_hitted,
                          .area = "mc1",
                          .stem = "d"}},
            {"end", PickupSpot{Item::ironKey, &Vars::key_taken, retireCloseUp}},
        });
    library.bind<SocketAnimation>("screw");

    // open15 and open16 are set by the two switches in the lamp room. Its hotspot list is MArr6,
    // so solving this lock retires hotspot 2 over there.
    bindStation(library, "lamp_lock",
                {
                    {1, DialLock{.answer = {4, 9, 2, 7},
                                 .needs = {&Vars::open15, &Vars::open16},
                                 .solved = &Vars::puzzlesolved2,
                                 .onSolve = {shutGate, retireHotspot(&Vars::MArr6, 2)}}},
                    {"end", PickupSpot{Item::button, &Vars::button_taken, retireCloseUp}},
                });

    // open6, set when the ball starts to roll in the lamp room, lets the emblems be played. From
    // 4, 3, 1, 2 the goal takes at least three swaps, for instance 1, 3, 4, 2, then 1, 2, 4, 3,
    // then 1, 2, 3, 4. openGlass decides whether a tap may choose an emblem, and shutGlasses
    // follows each swap.
    bindStation(library, "emblems",
                {
                    {1, TileSwapPuzzle{.startPieces = {4, 3, 1, 2},
                                       .goal = {1, 2, 3, 4},
                                       .needs = &Vars::open6,
                                       .solved = &Vars::puzzlesolved10,
                                       .onSolve = retireHotspot(&Vars::MArr6, 3),
                                       .pause = 600ms,
                                       .slide = 600ms,
                                       .glow = {.colour = 0xFFFF00, .blur = 4, .strength = 3},
                                       .closesGate = false,
                                       .unchooses = true,
                                       .admits = openGlass,
                                       .onSwap = shutGlasses}},
                    {"end", PickupSpot{Item::roller, &Vars::rol_taken, retireCloseUp}},
                });
    // The wait at "a2" holds the glass open for openGlass to find. The rewind at the end readies
    // it to be opened again.
    library.bind<Content>("emblem_glass", {{"a2", WaitFor{}}, {lastFrameOfClip, Cue{rewind}}});

    bindStation(library, "stool", {{1, PickupSpot{Item::screwdriver, &Vars::dry_taken, retireCloseUp}}});

    bindStation(library, "letter_box",
                {
                    {1, CoverClip{&Vars::open2}},
                    {"end", PickupSpot{Item::paper, &Vars::paper_taken, {hideAtOnce, retireCloseUp}}},
                });

    // The iron key comes from the vent. The brass key on "s1" can be reached only after key_hitted
    // has moved the clip on, and taking it also changes the passage in the room through
    // key3_taken.
    bindStation(library, "trapdoor",
                {
                    {1, UseTarget{Item::ironKey, &Vars::key_hitted, "mc1"}},
                    {"s1", PickupSpot{Item::brassKey, &Vars::key3_taken, {retireCloseUp, closeAfterSparkle}}},
                });
    library.bind<RoomMirror>("passage", {&Vars::key3_taken});
    // Both buttons lead to f7. The first names no area and waits 200ms; the second is the area
    // "mn".
    library.bind<Content>("stairs", {
                                        {1, PassageButton{.room = "f7", .delay = 200ms}},
                                        {1, PassageButton{"f7", "mn"}},
                                    });

    // Each step sits on a later frame than the one before, which fixes the order: hatch, funnel,
    // can, crank, start. The last sets open11, which lights lamp3 in the cellar and is one of the
    // three flags exit_switch needs.
    bindStation(library, "engine",
                {
                    {1, CoverClip{&Vars::open10}},
                    {2, UseTarget{Item::funnel, &Vars::funal_hitted, "mc1"}},
                    {"s1", UseTarget{Item::can, &Vars::kan_hitted, "mc1"}},
                    {"s3", CoverClip{&Vars::open17, "mc4"}},
                    {"s5", CoverClip{&Vars::open11, "mc2", {deselect, retireCloseUp}}},
                });

    // Both needs are met at the shadow lamp in the cellar. MArr4 is the hotspot list of f7, so
    // solving here retires hotspot 3 down there.
    bindStation(library, "tower_lock",
                {
                    {1, DialLock{.answer = {3, 1, 2, 4},
                                 .needs = {&Vars::bowl_hitted, &Vars::lence_hitted},
                                 .solved = &Vars::puzzlesolved5,
                                 .onSolve = {shutGate, retireHotspot(&Vars::MArr4, 3)}}},
                    {"end", PickupSpot{Item::gear, &Vars::gear_taken, retireCloseUp}},
                });

    // The silver key comes from the maze in the boiler room, and the lens goes on to the shadow
    // lamp.
    bindStation(library, "silver_safe",
                {
                    {1, UseTarget{Item::silverKey, &Vars::key1_hitted}},
                    {"end", PickupSpot{Item::lens, &Vars::lence_taken, {hideAtOnce, retireCloseUp}}},
                });

    bindStation(library, "cupboard",
                {
                    {1, CoverClip{&Vars::open1}},
                    {"end", PickupSpot{Item::bottle, &Vars::bot_taken, retireCloseUp}},
                });
    library.bind<RoomMirror>("bottle_gauge", {&Vars::gan1_hitted});

    // open8 is also what stops goAndSeeClocks from sending the player to the study again. The bowl
    // is recorded in bowl1_taken, the flag the takes table reads; bowl_taken is only saved.
    bindStation(library, "cuckoo_lock",
                {
                    {1, DialLock{.answer = {7, 12, 3, 9},
                                 .needs = &Vars::open8,
                                 .solved = &Vars::puzzlesolved1,
                                 .onSolve = shutGate}},
                    {"end", PickupSpot{Item::bowl, &Vars::bowl1_taken, retireCloseUp}},
                });
}

}  // namespace sevenlock::level4
