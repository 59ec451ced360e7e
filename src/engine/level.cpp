// The play cycle: title page, instructions, rooms, final page.

#include "engine/level.h"

#include <algorithm>
#include <array>

namespace sevenlock {
namespace {

constexpr std::array arrows{"Right_btn", "Left_btn", "Up_btn", "Down_btn"};

}  // namespace

// library is declared before config_, so it reads the folder before the move takes the config's
// contents.
Level::Level(const LevelContext& context, StateRecord& record, Config config)
    : library(config.folder), context_(context), record_(record), config_(std::move(config)) {
    declareFields();
}

void Level::set(Flag flag) {
    if (flag) flag.in(record_) = true;
}

void Level::playSound(std::string_view name) {
    if (!effectsMuted) context_.sound.play(name);
}

// Does not look at musicMuted: setUpRunOnce tests that before it calls.
void Level::restartMusic() {
    if (roomEntered) context_.sound.loop(config_.music);
}

void Level::goToRoom(std::string_view label) {
    if (hasLabel(label)) gotoAndStop(label);
}

// Leaves the score timer, the sounds and the saved game alone; endRun deals with those.
void Level::markFinished() {
    cancel(countdownTimer);
    record_.TopCount = 0;
    levelFinished = true;
}

void Level::endRun() {
    endSavedGame();
    cancel(scoreTimer);
    for (const char* name : arrows) {
        // Levels differ in which arrows they have, so a missing one is passed over.
        if (Clip* arrow = find(name)) unhook(*arrow);
    }
    for (int item = 1; item <= config_.total; ++item) unhook(itemClip(item));
}

void Level::onFrame(int frame) {
    if (isRoomFrame(frame)) {
        showRoom(frame);
    } else if (currentLabel() == page::title) {
        showTitlePage();
    } else if (currentLabel() == page::instructions) {
        context_.host.hookLevelControls();
    } else if (currentLabel() == page::final) {
        showFinalPage();
    }
    // A step above may have moved the level to another frame, as setUpRun may. The ways are
    // declared only if this frame is still the one shown.
    if (currentFrame() == frame) {
        clearWaysFrom();
        declareWays();
    }
}

void Level::declareWays() {
    wayFrom(page::title, *this, page::instructions);
    wayFrom(page::instructions, *this, page::firstRoom);
    wayFrom(page::final, *this, page::title);
}

/// The rooms are the labelled frames between the instructions and the final page.
bool Level::isRoomFrame(int frame) const {
    // With the first room at frame 3 and the final page at 9, a labelled frame 5 is a room, while
    // an unlabelled 6 and frame 9 itself are not.
    return frame >= symbol().frameOf(page::firstRoom) && frame < symbol().frameOf(page::final) &&
           std::ranges::count(symbol().labels, frame, &Label::frame) > 0;
}

void Level::showTitlePage() {
    // Unmutes whatever playUnmutes says; resetOwnFields does so only when that is set.
    soundPanelSliding = musicMuted = effectsMuted = false;
    playStarted = soundPanelOpen = wentToBackground = false;
    resetOwnFields();
    onPress(child("play_btn"), [this] { playFromTitlePage(); });
    child("loadbtn").gotoAndStop(hasSavedGame() ? 1 : 2);
    context_.host.hookLevelControls();
}

void Level::playFromTitlePage() {
    playSound("Button");
    resetOwnFields();
    record_.resetFields();
    // The old game is gone from here on, even if the player leaves before reaching a room.
    record_.saveSlot.clear();
    gotoAndStop(page::instructions);
}

void Level::showRoom(int frame) {
    record_.lastFrame = frame;
    record_.saveSlot.data()["lastFrame"] = frame;
    // Read before setUpRunOnce, which sets roomEntered.
    const bool firstOfRun = !roomEntered;
    if (firstOfRun) setUpRunOnce();
    // The setup may have left for the final page, and enterRoom would then act on a room that is
    // no longer shown.
    if (currentFrame() == frame) enterRoom(firstOfRun);
}

void Level::setUpRunOnce() {
    openInputGate();
    // Must come before restartMusic, which does nothing while this is false.
    roomEntered = true;
    if (!musicMuted) restartMusic();
    for (const char* name : arrows) {
        if (Clip* arrow = find(name)) onPress(*arrow, [this, name] { pressArrow(name); });
    }
    showCaption(0);
    hookItemClips();
    Level::layOutItems();
    leadToViews();
    refreshBadges();
    context_.host.hookLevelControls();
    // Last, because it may leave the room: no step of the setup then runs on another page.
    setUpRun();
}

void Level::showFinalPage() {
    // A pick-up or a room change still under way would reach for a strip that is gone.
    dropOwnWork();
    // Written out before the level's own fields go back to their start values.
    child("total_txt").setText(std::to_string(score));
    resetOwnFields();
    record_.resetFields();
    // Follows the reset, so that levelFinished ends up true.
    endSavedGame();
    // The work dropped above may have been what would have opened the gate again.
    setInputEnabled(true);
    context_.host.hookLevelControls();
    onPress(child("again_btn"), [this] { playAgain(); });
}

void Level::playAgain() {
    gotoAndStop(page::title);
}

void Level::resetOwnFields() {
    fields_.reset();
    // Makes the next room the first of a run, so showRoom does the one-time setup again.
    roomEntered = false;
    pressedLastThisRun = 0;
    if (config_.playUnmutes) soundPanelSliding = musicMuted = effectsMuted = false;
}

void Level::endSavedGame() {
    playStarted = false;
    levelFinished = true;
    record_.saveSlot.clear();
    cancel(countdownTimer);
    context_.sound.stopAll();
}

}  // namespace sevenlock
