// The attic, and the way out.

#include "levels/level3/ball_throw.h"
#include "levels/level3/placement_puzzle.h"
#include "levels/level3/rooms.h"
#include "levels/patterns/nested_close_up.h"
#include "levels/patterns/room_mirror.h"
#include "levels/patterns/simple_steps.h"
#include "levels/patterns/state_animation.h"

namespace sevenlock::level3 {
namespace {

/// One of the sky box's two medallions, which leads to a nearer view of itself until its token is in.
struct Medallion {
    std::string name;
    // Set by the UseTarget in the nearer view, not here; this struct only reads it.
    Flag filled;
    // The sky box frame that holds the nearer view: 2 for mv1 and 3 for mv2.
    int view = 0;

    // Chooses between two states by the flag. A filled medallion is put on its frame 2 and gets no
    // click handler, so its nearer view can't be opened from it again. The handler keeps a pointer
    // to this object, so the Medallion must stay at its address for as long as the click can fire.
    void arm(Content& content) const {
        if (content.level().isSet(filled)) {
            content.child(name).gotoAndStop(2);
        } else {
            content.onClick(content.child(name), [this, &content] { content.gotoAndStop(view); });
            content.child(name).leadsTo(content, view);
        }
    }
};

// Cued on frame 1, the frame that backToSkyBox returns to, so the test follows the placing of
// either token and their order doesn't matter. With A17_hitted set and A18_hitted clear, the sky
// box stays on frame 1, where mv1 is shown filled and mv2 can still be clicked.
void openWhenBothAreIn(Content& skyBox) {
    const auto& vars = skyBox.level().vars<Vars>();
    if (vars.A17_hitted && vars.A18_hitted) skyBox.gotoAndStop("end");
}

// The view must lie inside another Content, because the result of the search is used without a
// test. Going to frame 1 rather than straight to the end leaves the decision to openWhenBothAreIn.
void backToSkyBox(Content& nearView) {
    nearView.enclosing<Content>()->gotoAndStop(1);
}

/// Two things, of which the lower can be taken only after the upper.
struct Pile {
    PickupSpot upper;
    PickupSpot lower;

    void arm(Content& content) {
        // Must be set before the upper spot is armed, so that a take finds it in place. It
        // replaces whatever onTake the upper spot was given, so an action for the end of the pile
        // belongs on the lower one. The lambda points back to this Pile, which therefore has to
        // stay where it is.
        upper.onTake = [this](Content& same) { lower.arm(same); };
        upper.arm(content);
        // Covers a close-up opened again after the upper thing was taken: no further take will
        // come to arm the lower one, so it's done at once.
        if (content.level().isSet(upper.taken)) lower.arm(content);
    }
};

/// The door's close-up clip. Its frames from 3 on are the escape, during which the clocks run on.
class RoofDoor : public LevelClip {
    void onFrame(int frame) override {
        auto& vars = level().vars<Vars>();
        // The last frame is tested first because it is also above 2. In the other order the escape
        // branch would catch it, and the run would never be ended here.
        if (frame == totalFrames()) {
            level().endRun();
            level().gotoAndStop(page::final);
        } else if (frame > 2) {
            // Nothing in this branch depends on being done once, so it may run again on later
            // frames of the escape. The input gate is closed and the left arrow hidden to keep the
            // player from walking away from the running clip.
            leadsTo(level(), page::final);
            vars.open22 = true;
            raise();
            level().closeInputGate();
            level().child("Left_btn").hide();
        } else if (frame == 1 && vars.open22) {
            // open22 says that the escape has begun, so a door that starts again on frame 1 skips
            // to the end. It's tested before A21_hitted because both can be set by then, and the
            // key's flag alone would replay the escape from frame 3.
            gotoAndStop("end");
        } else if (frame == 1 && vars.A21_hitted) {
            gotoAndPlay(3);
        }
    }
};

}  // namespace

void bindAttic(Library& library) {
    bindRoom(library, "room_f2", instantCloseUps);

    // One action serves both marbles, since they can be taken in either order. It's given both
    // flags so that taking the first doesn't retire the spot while the second is still there.
    const Action retireWhenEmpty = retireWhen({&Vars::red1_taken, &Vars::red2_taken});
    library.bind<Content>("sky_box",
                          {
                              {1, Cue{openWhenBothAreIn}},
                              {1, Medallion{"mv1", &Vars::A17_hitted, 2}},
                              {1, Medallion{"mv2", &Vars::A18_hitted, 3}},
                              {"end", PickupSpot{Item::marble, &Vars::red1_taken, retireWhenEmpty, "pt1"}},
                              {"end", PickupSpot{Item::marble, &Vars::red2_taken, retireWhenEmpty, "pt2"}},
                          });
    library.bind<Content>("star_socket", {
                                             {1, UseTarget{Item::starToken, &Vars::A17_hitted, "mc"}},
                                             {nextToLastFrame, Cue{backToSkyBox}},
                                         });
    library.bind<Content>("moon_socket", {
                                             {1, UseTarget{Item::moonToken, &Vars::A18_hitted, "mc"}},
                                             {nextToLastFrame, Cue{backToSkyBox}},
                                         });
    library.bind<Flourish>("sky_box_doors");
    // There is no single flag for the open box, so done is made of the two token flags, the same
    // pair that openWhenBothAreIn tests.
    library.bind<RoomMirror>("sky_box_mirror", {
                                                   .done = {&Vars::A17_hitted, &Vars::A18_hitted},
                                                   .details = {{"star", &Vars::A17_hitted},
                                                               {"moon", &Vars::A18_hitted},
                                                               {"pt1", unless(&Vars::red1_taken)},
                                                               {"pt2", unless(&Vars::red2_taken)}},
                                               });

    // A19_hitted is also the first of the two flags that the level's marble stack lists as uses,
    // so changing it here means changing it there.
    bindMarbleRun(library, "bear_run",
                  {&Vars::A19_hitted, &Vars::puzzlesolved17, &Vars::puzzlesolved12, 3, true});

    // Waits for puzzlesolved12, which is handed to the marble run above. The open20 flag given
    // here is half of what the boiler's gauge lock needs in room f1.
    library.bind<Content>("bear_ladder", {{1, StateAnimation{&Vars::puzzlesolved12, &Vars::open20}}});
    library.bind<RoomMirror>("bear_ladder_mirror",
                             {.done = &Vars::open20, .details = {{"marble", &Vars::puzzlesolved12}}});

    // A19_taken is the egg, while A19_hitted belongs to a marble. The taken and hitted numbers are
    // separate series, and an equal number doesn't link them.
    library.bind<Content>("jar", {
                                     {1, UseTarget{Item::magnet, &Vars::A14_hitted, "mc"}},
                                     {"end", PickupSpot{Item::egg, &Vars::A19_taken, retireCloseUp}},
                                 });
    library.bind<RoomMirror>("jar_mirror", {&Vars::A14_hitted, &Vars::A19_taken});

    // The rockets go in one after another, each on its own frame with its own flag. The cover at
    // s7 has no flag, so nothing is recorded between the fourth rocket and open15. That last flag
    // is the clue that the wall safe in room f1 waits for.
    library.bind<Content>("launcher", {
                                          {1, UseTarget{Item::rocket, &Vars::rocket1_hitted, "mc"}},
                                          {"s1", UseTarget{Item::rocket, &Vars::rocket2_hitted, "mc1"}},
                                          {"s3", UseTarget{Item::rocket, &Vars::rocket3_hitted, "mc2"}},
                                          {"s5", UseTarget{Item::rocket, &Vars::rocket4_hitted, "mc3"}},
                                          {"s7", CoverClip{.area = "mc5"}},
                                          {"end", ClueMarker{&Vars::open15}},
                                      });
    library.bind<Flourish>("launcher_display");
    // These detail names count rockets and aren't the close-up's frame labels: s2 here follows
    // rocket2_hitted, which is set on the frame labelled s1.
    library.bind<RoomMirror>("launcher_mirror", {
                                                    .done = &Vars::open15,
                                                    .details = {{"s1", &Vars::rocket1_hitted},
                                                                {"s2", &Vars::rocket2_hitted},
                                                                {"s3", &Vars::rocket3_hitted},
                                                                {"s4", &Vars::rocket4_hitted}},
                                                });

    // The key only sets A21_hitted; the escape itself belongs to RoofDoor, which reads that flag
    // on its frame 1. The back button goes at frame 2 so that the clip can run on to closeCloseUp
    // undisturbed.
    library.bind<Content>("door", {
                                      {1, UseTarget{.item = Item::doorKey,
                                                    .used = &Vars::A21_hitted,
                                                    .area = "mc",
                                                    .onUse = retireCloseUp}},
                                      {2, Cue{[](Content& content) { holderBackButton(content).hide(); }}},
                                      {nextToLastFrame, Cue{closeCloseUp}},
                                  });
    library.bind<RoofDoor>("door_mirror");

    // puzzlesolved5 also ends the holding of the blueprint in the level's table, which matches the
    // dropItem here. The back button is shown again on frame 3, after the puzzle's frame.
    library.bind<Content>(
        "sorter",
        {
            {1, NestedCloseUp{}},
            {2,
             PlacementPuzzle{{2, 4, 1, 3}, &Vars::open17, &Vars::puzzlesolved5, dropItem(Item::blueprint)}},
            {3, Cue{showHolderBackButton}},
            {"end", PickupSpot{Item::fuse, &Vars::A15_taken, retireCloseUp}},
        });
    library.bind<RoomMirror>("sorter_mirror", {&Vars::puzzlesolved5, &Vars::A15_taken});

    library.bind<Content>("booth", {
                                       {1, BallThrow{&Vars::puzzlesolved14}},
                                       {"end", PickupSpot{Item::moonToken, &Vars::A22_taken, retireCloseUp}},
                                   });
    library.bind<RoomMirror>("booth_mirror", {&Vars::puzzlesolved14, &Vars::A22_taken});

    // Retiring hangs on the casket alone: it's the lower thing of the pile and so the last to go.
    // On the brassKey it would retire the spot with the casket still inside.
    library.bind<Content>(
        "organ",
        {
            {1, UseTarget{Item::crank, &Vars::A4_hitted, "mc"}},
            {2, CoverClip{&Vars::open9, "mc1"}},
            {"s1", CoverClip{&Vars::open11, "mc3"}},
            {"s3", CoverClip{&Vars::open12, "mc5"}},
            {"end", Pile{.upper = {.item = Item::brassKey, .taken = &Vars::A8_taken, .picture = "pt2"},
                         .lower = {Item::casket, &Vars::A7_taken, retireCloseUp}}},
        });
    // Done means the last of the three covers, open12. The earlier stages are separate details, so
    // a half-opened organ looks right too: with A4_hitted and open9 set, ss1 and the bolt show,
    // but neither wants nor catch.
    library.bind<RoomMirror>("organ_mirror", {
                                                 .done = &Vars::open12,
                                                 .taken = &Vars::A7_taken,
                                                 .details = {{"ss1", &Vars::A4_hitted},
                                                             {"wants", unless(&Vars::A4_hitted)},
                                                             {"catch", unless(&Vars::open9)},
                                                             {"bolt", unless(&Vars::open11)},
                                                             {"pt2", unless(&Vars::A8_taken)}},
                                             });

    library.bind<Content>("pig", {
                                     {1, UseTarget{Item::hammer, &Vars::A3_hitted, "mc"}},
                                     {"end", PickupSpot{Item::tin, &Vars::A5_taken, retireCloseUp}},
                                 });
    library.bind<RoomMirror>("pig_mirror", {&Vars::A3_hitted, &Vars::A5_taken});

    library.bind<Content>("trunk", {
                                       {1, CoverClip{&Vars::open3}},
                                       {"end", PickupSpot{Item::funnel, &Vars::A2_taken, retireCloseUp}},
                                   });
    library.bind<RoomMirror>("trunk_mirror", {&Vars::open3, &Vars::A2_taken});
}

}  // namespace sevenlock::level3
