#include "levels/level1/level.h"

#include <algorithm>

#include "engine/strip_controls.h"
#include "levels/level1/clue_book.h"
#include "levels/level1/rooms.h"
#include "levels/patterns/content.h"
#include "levels/patterns/finale_clip.h"

namespace sevenlock::level1 {
namespace {

constexpr std::string_view exitScene = "f12";

struct CloseUp {
    int hotspot;  ///< `m<hotspot>` of its room opens it.
    std::string_view room;
    std::string_view label;
    Condition retired;
};

const std::array<CloseUp, 12> closeUps{{
    {1, "main", "f7", &Vars::handbag_taken},
    {2, "main", "f15", &Vars::paper2_taken},
    {4, "main", "f9", {&Vars::dir_used, &Vars::num_31642_used}},
    {12, "main", "f8", {&Vars::knife_taken, &Vars::blocks_used}},
    {3, "f1", "f10", &Vars::ball_taken2},
    {5, "f1", "f5", &Vars::laptop_taken},
    {6, "f1", "f3", &Vars::bag_taken},
    {7, "f1", "f4", &Vars::suitcase_taken},
    {8, "f1", "f11", &Vars::aero_taken},
    {9, "f2", "f16", &Vars::paper1_taken},
    {10, "f2", "f6", &Vars::ball_taken1},
    {11, "f2", "f13", &Vars::ball_taken4},
}};

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::bag, &Vars::bag_taken, {&Vars::card_taken}},
    {Item::laptop, &Vars::laptop_taken, {&Vars::colors_used}},
    {Item::knife, &Vars::knife_taken, {&Vars::knife_hitted1, &Vars::knife_hitted2}},
    {Item::card, &Vars::card_taken, {&Vars::card_hitted}},
    {Item::pendrive, &Vars::pendrive_taken, {&Vars::pendrive_hitted}},
    {Item::handbag, &Vars::handbag_taken, {&Vars::pendrive_taken}},
    {Item::cup, &Vars::cup_taken, {&Vars::ball_taken3}},
    {Item::paper1, &Vars::paper1_taken, {&Vars::password_used}},
    {Item::parachute, &Vars::parachute_taken},
    {Item::suitcase, &Vars::suitcase_taken, {&Vars::parachute_taken}},
    {Item::aero, &Vars::aero_taken, {&Vars::aero_used}},
    {Item::pack, &Vars::pack_taken, {&Vars::num_7158_used}},
    {Item::paper2, &Vars::paper2_taken, {&Vars::num_5214_used}},
    {Item::mobile, &Vars::mobile_taken, {&Vars::mobile_hitted}},
};

}  // namespace

Level1::Level1(const LevelContext& context, Vars& vars)
    : LineLevel(
          context, vars,
          {
              .folder = "level1",
              .total = Item::count,
              .slots = 20,
              .music = "gameSound",
              .views = {{Item::bag, 2},
                        {Item::handbag, 3},
                        {Item::cup, 4},
                        {Item::paper2, 5},
                        {Item::paper1, 6},
                        {Item::laptop, 7},
                        {Item::pack, 8},
                        {Item::suitcase, 9},
                        {Item::aero, 10}},
              .stacks =
                  {{Item::ball,
                    &Vars::IconCount,
                    {&Vars::ball_taken1, &Vars::ball_taken2, &Vars::ball_taken3, &Vars::ball_taken4},
                    {&Vars::ball_hitted1, &Vars::ball_hitted2, &Vars::ball_hitted3, &Vars::ball_hitted4}},
                   {Item::blue,
                    &Vars::IconCount1,
                    {&Vars::blue_taken1, &Vars::blue_taken2, &Vars::blue_taken3, &Vars::blue_taken4},
                    {&Vars::blue_hitted1, &Vars::blue_hitted2, &Vars::blue_hitted3, &Vars::blue_hitted4}}},
              .holdings = takes,
          }) {
    library.bind<InventoryScroller>(
        "strip",
        {.page = {-320.5, 0}, .pages = 5, .duration = 1s, .deselects = InventoryScroller::Deselects::never});
    library.bind<ClueBook>("clue_book");
    // The seat-belt sign rests dark in the ceiling; it lets every tap through to the room behind it.
    library.bind<PlainAnimation>("resting", {{1, Cue{[](Content& sign) { sign.setInputEnabled(false); }}}});
    library.bind<FinaleClip>("finale", FinaleClip::Config{});
    for (const auto bind : {bindLounge, bindSleepingCabin, bindRearBay, bindItemViews}) bind(library);
}

// Moving about.

void Level1::setUpRun() {
    LineLevel::setUpRun();
    record().HitClip = false;
    child("Right_btn").show();
    onClick(child("next_bg"), [this] { pressPanelBackground(); });
}

void Level1::enterRoom(bool /*firstOfRun*/) {
    const std::string_view label = currentLabel();
    if (label == "f2" && won()) {
        goToEscape();
        return;
    }
    child("next_bg").setVisible(label == "f1" || label == "f2");
    child("Down_btn").setVisible(label != exitScene);
    for (const CloseUp& closeUp : closeUps) {
        if (closeUp.room != label || closeUp.retired.holds(*this)) continue;
        onClick(child("m", closeUp.hotspot), [this, &closeUp] { gotoAndStop(closeUp.label); });
    }
    if (label == "f8") set(&Vars::blocks_seen);
    if (label == exitScene) {
        itemClip(Item::parachute).hide();
        child("book").gotoAndStop(1);
        pressPanelClose();
    }
}

/// Right from the first two rooms, back by the panel's background from the other two, and each close-up that
/// can still be opened from its room and back.
void Level1::declareWays() {
    Level::declareWays();
    wayFrom("main", *this, "f1");
    wayFrom("f1", *this, "f2");
    wayFrom("f1", *this, "main");
    wayFrom("f2", *this, "f1");
    for (const CloseUp& closeUp : closeUps) {
        if (!closeUp.retired.holds(*this)) wayFrom(closeUp.room, *this, closeUp.label);
        wayFrom(closeUp.label, *this, closeUp.room);
    }
}

void Level1::pressArrow(std::string_view arrow) {
    playSound("Button");
    const std::string_view label = currentLabel();
    if (arrow == "Right_btn" && (label == "main" || label == "f1")) {
        gotoAndStop(currentFrame() + 1);
    } else if (arrow == "Down_btn") {
        // Only an edited save leads to the spare frame, which belongs to no room.
        const auto* closeUp = std::ranges::find(closeUps, label, &CloseUp::label);
        gotoAndStop(closeUp != closeUps.end() ? closeUp->room : page::firstRoom);
    }
}

void Level1::pressPanelBackground() {
    if (!isSet(&Vars::clue_opened) && !viewIsOpen()) gotoAndStop(currentFrame() - 1);
}

bool Level1::won() const {
    return isSet(&Vars::parachute_taken) && isSet(&Vars::card_hitted);
}

void Level1::goToEscape() {
    gotoAndStop(exitScene);
}

void Level1::leadToEscape(Clip& clip) const {
    clip.leadsTo(*this, exitScene);
}

// The examine panel.

void Level1::examine(int item) {
    const auto view = viewFor(item);
    if (!view || isSet(&Vars::clue_opened)) return;
    showPanel(*view);
    itemClip(item).gotoAndStop(1);
}

void Level1::closePanelSoon() {
    closeInputGate();
    after(500ms, [this] { finishClosingPanel(); });
}

void Level1::finishClosingPanel() {
    pressPanelClose();
    openInputGate();
    if (!won()) return;
    markFinished();
    after(1s, [this] { goToEscape(); });
}

// The strip.

/// Whatever else ends meanwhile, a second pick-up must not take the flying picture over.
void Level1::openInputGate() {
    if (!flying_) LineLevel::openInputGate();
}

void Level1::pickUp(Clip& picture, int item) {
    picture.hide();
    flyIntoStrip(item);
}

void Level1::pickUpAnother(Clip& picture, int item) {
    picture.hide();
    takeAnotherPiece(item);
}

void Level1::flyIntoStrip(int item) {
    constexpr double belowTheWindow = 110;
    hold(item);
    itemClip(item).setY(belowTheWindow);
    refreshBadges();
    // The whole game, so that items and flags agree, and only once the press has had all its effects.
    after(0ms, [this] { saveGame(); });
    fly(item, {.x = 0, .y = 0, .easing = Easing::sineIn}, [this] { layOutItems(); });
}

void Level1::takeAnotherPiece(int item) {
    fly(item, {.y = 0, .easing = Easing::sineIn}, [this] { refreshBadges(); });
}

void Level1::fly(int item, const Motion& settle, Callback landed) {
    playSound("object");
    closeInputGate();
    flying_ = true;
    Clip& called = child("called");
    called.gotoAndStop(item);
    called.moveTo(pointer());

    constexpr Time toTheMiddle = 500ms;
    constexpr Time shrinking = 300ms;
    constexpr Time settling = 400ms;
    // The page may change under a flight: the strip settles all the same, and the delay below ends it.
    tween(called, toTheMiddle, {.x = 415, .y = 217, .scale = 2},
          [this, called = Handle(called), shrinking, settling, settle] {
              const auto land = [this, called, settling, settle] {
                  if (called) called->setX(-500);
                  tween(stripContent(), settling, settle);
              };
              if (!called) return land();
              tween(*called, shrinking, {.scale = 1}, land);
          });
    after(toTheMiddle + shrinking + settling + 50ms, [this, landed = std::move(landed)] {
        flying_ = false;
        openInputGate();
        landed();
    });
}

/// A stack stays selected, so that one tap after another fills its sockets.
void Level1::spend(int item) {
    const StackedItem* stack = stackOf(item);
    if (stack == nullptr) {
        spendPressedItem();
        return;
    }
    playSound("numtext");
    if (--stack->count.in(record()) == 0) removeFromStrip(item);
    refreshBadges();
}

void Level1::seat(Clip& item, Point slot) {
    item.setX(slot.x);
    tween(item, 300ms, {.y = slot.y}, [this, number = item.number()] {
        // Used up on its way, it would be left at the slots' height on a later page.
        if (std::ranges::count(heldItems, number) == 0) putAway(number);
    });
}

}  // namespace sevenlock::level1
