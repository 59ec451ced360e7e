/*
 * Sets up a level of six rooms in a line and runs what they share: the moves between them, the
 * arrows, the mending of loaded games and the flight of a found item into the strip. The moves,
 * arrows and mending read the `rooms` table, in which placeOf finds the room for a frame. A
 * pick-up is a chain of timed steps, flyIntoStrip, settleStrip and growNewItemIn, with input shut
 * from the first to the end of the last.
 */
#include "levels/level6/level.h"

#include <algorithm>

#include "engine/strip_controls.h"
#include "levels/level6/rooms.h"

namespace sevenlock::level6 {
namespace {

struct Room {
    std::string_view label;
    // Must match the number of hotspots bound for the room, since mendLoadedGame rejects a saved
    // TopCount above it.
    int hotspots;
    Flag doorOpen;  ///< The last room has no door.
    Flag opener;    ///< The player's step that opens it.
};

/// In the order of the line, the way the doors lead.
const std::array<Room, 6> rooms{{
    {"main", 8, &Vars::door_open1, &Vars::number_used},
    {"f1", 5, &Vars::door_open2, &Vars::jelly_solved},
    {"f2", 5, &Vars::door_open3, &Vars::card_hitted},
    {"f3", 3, &Vars::door_open4, &Vars::wheel_rotate},
    {"f4", 2, &Vars::door_open5, &Vars::dots_used},
    {"f5", 5, {}, {}},
}};

/// The place in the line of the room on a frame of the level, or the number of rooms off them.
int placeOf(const Clip& level, int frame) {
    // A room is matched by the exact frame of its label: the frame of "f2" gives 2, and a frame
    // that carries none of the labels gives 6.
    const auto* room =
        std::ranges::find_if(rooms, [&](const Room& r) { return level.resolve(r.label) == frame; });
    return static_cast<int>(room - rooms.begin());
}

// The frame must be a room's own: for any other, placeOf gives 6 and at() throws
// std::out_of_range.
const Room& roomOn(const Clip& level, int frame) {
    return rooms.at(placeOf(level, frame));
}

/// The masthead beacon on the title page, `aa`, flares while it is held. It has nothing else to do.
class ButtonHolder : public Clip {
    void onFrame(int /*frame*/) override {
        Clip& button = child("aa");
        onPress(button, [this, &button] {
            button.gotoAndStop(2);
            // The release is heard on the stage, so the beacon goes out even if the finger has
            // slid off it. The handle is tested because the button may have gone by then.
            onStage(Event::release, [this, held = Handle(button)] {
                unhookStage(Event::release);
                if (held) held->gotoAndStop(1);
            });
        });
    }
};

constexpr Glow pickUpGlow{.colour = 0xFFFFFF, .blur = 5, .strength = 2};  ///< Of a new item in the strip.
constexpr Glow picked{.colour = 0xFFFF00, .blur = 5, .strength = 2};

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::shovel, &Vars::shovel_taken, {&Vars::shovel_hitted1, &Vars::shovel_hitted2}},
    {Item::hook, &Vars::hook_taken, {&Vars::hook_hitted}},
    {Item::boltGun, &Vars::gun_taken, {&Vars::gun_hitted}},
    {Item::blackCell, &Vars::black_taken, {&Vars::black_hitted}},
    {Item::violetCell, &Vars::violet_taken, {&Vars::violet_hitted}},
    {Item::greenCell, &Vars::green_taken, {&Vars::green_hitted}},
    {Item::yellowCell, &Vars::yellow_taken, {&Vars::yellow_hitted}},
    {Item::rod, &Vars::rod_taken, {&Vars::rod_hitted}},
    {Item::tablet, &Vars::tab_taken, {&Vars::letters_used}},
    {Item::seedling, &Vars::plant_taken, {&Vars::plant_hitted}},
    {Item::card, &Vars::card_taken, {&Vars::card_hitted}},
    {Item::repairBox, &Vars::repbox_taken, {&Vars::Repbox_hitted}},
    {Item::discTray, &Vars::cd_tray, {&Vars::cd_tray_hitted}},
    {Item::key, &Vars::key_taken1, {&Vars::key_hitted1}},
    {Item::blowtorch, &Vars::firegun_taken, {&Vars::firegun_hitted}},
    {Item::wheel, &Vars::wheel_taken, {&Vars::wheel_hitted}},
    {Item::fan, &Vars::fan_taken, {&Vars::fan_hitted}},
    {Item::firstChip, &Vars::cip_taken1, {&Vars::cip_hitted1}},
    {Item::firstChip + 1, &Vars::cip_taken2, {&Vars::cip_hitted2}},
    {Item::firstChip + 2, &Vars::cip_taken3, {&Vars::cip_hitted3}},
    {Item::firstChip + 3, &Vars::cip_taken4, {&Vars::cip_hitted4}},
    {Item::firstChip + 4, &Vars::cip_taken5, {&Vars::cip_hitted5}},
    {Item::firstChip + 5, &Vars::cip_taken6, {&Vars::cip_hitted6}},
    {Item::firstChip + 6, &Vars::cip_taken7, {&Vars::cip_hitted7}},
    {Item::firstChip + 7, &Vars::cip_taken8, {&Vars::cip_hitted8}},
    {Item::bulb, &Vars::bulb_taken, {&Vars::bulb_hitted}},
    {Item::crystal, &Vars::stone_taken, {&Vars::stone_hitted}},
    {Item::handle, &Vars::handle_taken, {&Vars::handle_hitted}},
    {Item::cartridge, &Vars::cod_taken, {&Vars::cod_hitted}},
};

}  // namespace

// Item::count is 29, the number of the last item, and the takes table has one line for each of the
// 29.
Level6::Level6(const LevelContext& context, Vars& vars)
    : LineLevel(context, vars,
                {.folder = "level6",
                 .total = Item::count,
                 .slots = 20,
                 .views = {{Item::tablet, 2}},
                 .holdings = takes}) {
    library.bind<InventoryScroller>(
        "strip",
        {.duration = 1800ms, .deselects = InventoryScroller::Deselects::always, .handCursor = false});
    bindGardenBay(library);
    bindWorkshop(library);
    bindLaboratory(library);
    bindPowerRoom(library);
    bindAirlock(library);
    bindCockpit(library);
    bindTabletView(library);
    library.bind<ButtonHolder>("beacon");
}

// showArrows also shows Up and Down, so they are hidden after it. The mist lies over its room, so
// it is made to take no input and let taps through to the vent. It is shown only while TopCount is
// 0, or it would cover a close-up that is reopened on entry.
void Level6::enterRoom(bool /*firstOfRun*/) {
    vars<Vars>().pframe = currentLabel();
    showArrows(true);
    child("Up_btn").hide();
    child("Down_btn").hide();
    if (Clip* mist = find("byn")) {
        mist->setInputEnabled(false);
        mist->setVisible(record().TopCount == 0);
    }
}

/// Each room to the next, whose door is still to open, and back.
void Level6::declareWays() {
    Level::declareWays();
    // Starting at 1 pairs each room with the one before it, which gives five pairs and ten ways.
    for (std::size_t place = 1; place < rooms.size(); ++place) {
        wayFrom(rooms.at(place - 1).label, *this, rooms.at(place).label);
        wayFrom(rooms.at(place).label, *this, rooms.at(place - 1).label);
    }
}

void Level6::showArrows(bool shown) {
    for (const char* arrow : {"Left_btn", "Up_btn", "Down_btn"}) child(arrow).setVisible(shown);
    const Flag door = roomOn(*this, currentFrame()).doorOpen;
    child("Right_btn").setVisible(shown && (!door || isSet(door)));
}

/// A step shuts its hotspot at once, but opens the way only when its reveal ends.
void Level6::mendLoadedGame() {
    Vars& saved = vars<Vars>();
    for (const Room& room : rooms) {
        if (isSet(room.opener)) set(room.doorOpen);
    }
    // The fan sets fan_hitted at once, but Mist sets mist_gone later, on its frame "ss". A game
    // saved between the two would otherwise load with the fan in place and the mist still there.
    if (saved.fan_hitted) saved.mist_gone = true;

    // Hotspot 5 of "f2" is the vent, which fan_hitted shuts, so a game saved while the fan's
    // reveal ran goes back to the room. So does one with a TopCount the room lacks, such as 4 in
    // "f3", which has three hotspots.
    const bool inRunningFan = saved.lastFrame == resolve("f2") && saved.TopCount == 5 && saved.fan_hitted;
    if (inRunningFan || saved.TopCount > roomOn(*this, saved.lastFrame).hotspots) {
        saved.TopCount = 0;
        // With `opens` left set, the next close-up would appear at once instead of growing.
        saved.HitClip = saved.opens = false;
    }
}

// From "f2", place 2, Right leads to 3 and Left to 1. Up and Down leave the target at `here`, and
// a step off either end is ignored. The door is not tested here: showArrows keeps Right hidden
// until it is open.
void Level6::pressArrow(std::string_view arrow) {
    playSound("button");
    prev();
    const int here = placeOf(*this, currentFrame());
    const int target = here + (arrow == "Right_btn" ? 1 : 0) - (arrow == "Left_btn" ? 1 : 0);
    if (here == std::ssize(rooms) || target == here || target < 0 || target == std::ssize(rooms)) return;
    closeInputGate();
    after(20ms, [this, label = rooms.at(target).label] {
        openInputGate();
        gotoAndStop(label);
    });
}

// Captions start on frame 2: item 1 is on frame 2 and item 29 on frame 30.
void Level6::showCaption(int item) {
    child("ntxt").gotoAndStop(item + 1);
}

void Level6::pressPanelClose() {
    prev();
    showPanel(1);
}

void Level6::retireTablet() {
    prev();
    removeFromStrip(Item::tablet);
}

// Both halves start together; the picture is gone after 300 ms, well before the strip has
// finished.
void Level6::pickUp(Clip& picture, int item) {
    glowAndShrink(picture);
    flyIntoStrip(item);
}

void Level6::glowAndShrink(Clip& picture) {
    picture.setGlow(picked);
    // The stars' origin is taken once, before the picture shrinks. The listener fires on each tick
    // until the tween's end unhooks it.
    onStage(Event::tick, [this, from = fromStage(picture.toStage())] { emitStar(from, 300ms, 1); });
    tween(picture, 300ms, {.scale = 0, .alpha = 0}, [this] { unhookStage(Event::tick); });
}

// The gate stays shut for about 900 ms: a wait of 100, then 500 to settle and 300 to grow.
void Level6::flyIntoStrip(int item) {
    playSound("object");
    closeInputGate();
    hold(item);
    prev();
    tween(stripContent(), 300ms, {.y = 0});
    // Without the override, which would open the gate.
    Level::layOutItems();  // NOLINT(bugprone-parent-virtual-call)
    itemClip(item).setGlow(pickUpGlow);
    // The item already has its slot but stays unseen until growNewItemIn scales it up.
    itemClip(item).setScale(0);
    after(100ms, [this, item] { settleStrip(item); });
}

void Level6::settleStrip(int item) {
    tween(stripContent(), 500ms, {.y = 0, .easing = Easing::backOut}, [this, item] { growNewItemIn(item); });
}

void Level6::growNewItemIn(int item) {
    tween(itemClip(item), 300ms, {.scale = 1}, [this, item] {
        itemClip(item).setGlow(std::nullopt);
        // This is the override, and it opens the gate that flyIntoStrip shut.
        layOutItems();
    });
}

}  // namespace sevenlock::level6
