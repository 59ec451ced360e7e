// The play cycle: title page, instructions, rooms, final page.

#include "engine/level.h"

#include <algorithm>
#include <array>

namespace sevenlock {
namespace {

constexpr std::array arrows{"Right_btn", "Left_btn", "Up_btn", "Down_btn"};

}  // namespace

Level::Level(const LevelContext& context, StateRecord& record, Config config)
    : library(config.folder), context_(context), record_(record), config_(std::move(config)) {
    declareFields();
}

void Level::set(Flag flag) {
    if (flag) flag.in(record_) = true;
}

void Level::playSound(std::string_view name) {
    if (!ef_mut) context_.sound.play(name);
}

void Level::BgonFun() {
    if (once) context_.sound.loop(config_.music);
}

void Level::goToRoom(std::string_view label) {
    if (hasLabel(label)) gotoAndStop(label);
}

void Level::markFinished() {
    cancel(tInt);
    record_.TopCount = 0;
    gameStatus = true;
}

void Level::allremovedfuns() {
    FinResetFun();
    cancel(gid);
    for (const char* name : arrows) {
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
        context_.host.ListenerFun();
    } else if (currentLabel() == page::final) {
        showFinalPage();
    }
}

/// The rooms are the labelled frames between the instructions and the final page.
bool Level::isRoomFrame(int frame) const {
    return frame >= symbol().frameOf(page::firstRoom) && frame < symbol().frameOf(page::final) &&
           std::ranges::count(symbol().labels, frame, &Label::frame) > 0;
}

void Level::showTitlePage() {
    mutStart = bg_mut = ef_mut = false;
    gametimeStart = gametimePause = timedeactive = false;
    resetvaribl();
    onPress(child("play_btn"), [this] { playNow1(); });
    child("loadbtn").gotoAndStop(hasSavedGame() ? 1 : 2);
    context_.host.ListenerFun();
}

void Level::playNow1() {
    playSound("Button");
    resetvaribl();
    record_.reset_fun();
    record_.so.clear();
    gotoAndStop(page::instructions);
}

void Level::showRoom(int frame) {
    record_.lastFrame = frame;
    record_.so.data()["lastFrame"] = frame;
    const bool firstOfRun = !once;
    if (firstOfRun) coomonfunscalls();
    if (currentFrame() == frame) enterRoom(firstOfRun);
}

void Level::coomonfunscalls() {
    EnabledFunc();
    once = true;
    if (!bg_mut) BgonFun();
    for (const char* name : arrows) {
        if (Clip* arrow = find(name)) onPress(*arrow, [this, name] { pressArrow(name); });
    }
    showCaption(0);
    inventrys();
    Level::funloop();
    leadToViews();
    refreshBadges();
    context_.host.ListenerFun();
    setUpRun();
}

void Level::showFinalPage() {
    // A pick-up or a room change still under way would reach for a strip that is gone.
    dropOwnWork();
    child("total_txt").setText(std::to_string(score));
    resetvaribl();
    record_.reset_fun();
    FinResetFun();
    setInputEnabled(true);
    context_.host.ListenerFun();
    onPress(child("again_btn"), [this] { playNow(); });
}

void Level::playNow() {
    gotoAndStop(page::title);
}

void Level::resetvaribl() {
    fields_.reset();
    once = false;
    anothermov = 0;
    if (config_.playUnmutes) mutStart = bg_mut = ef_mut = false;
}

void Level::FinResetFun() {
    gametimeStart = false;
    gameStatus = true;
    record_.so.clear();
    cancel(tInt);
    context_.sound.stopAll();
}

}  // namespace sevenlock
