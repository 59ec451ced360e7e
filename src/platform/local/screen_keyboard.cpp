#include "platform/local/screen_keyboard.h"

#include <string>
#include <utility>

#include "platform/stage.h"

namespace sevenlock {
namespace {

/// How far below its place the board waits: all of it is off the stage.
constexpr double belowTheStage = 170;
constexpr Time risingTime = 180ms;
constexpr Time loweringTime = 150ms;

constexpr std::string_view letterKey = "key_";
constexpr std::string_view doneKey = "key_done";
constexpr std::string_view backspaceKey = "key_backspace";

std::vector<std::string> keyNames() {
    std::vector<std::string> names{std::string(doneKey), std::string(backspaceKey)};
    for (char letter = 'a'; letter <= 'z'; ++letter) names.push_back(std::string(letterKey) + letter);
    return names;
}

}  // namespace

ScreenKeyboard::ScreenKeyboard(Stage& stage, Callback keySound)
    : stage_(stage), keySound_(std::move(keySound)) {
    stage_.afterEachEvent([this] { follow(); });
    stage_.raisesForTyping(stage_.art().find(symbolName));
}

/// A dialog or a card over the field hides it, as another window would on a phone. The board itself never
/// lies over a field, but it is not counted in case one day it did: it would chase itself away.
Clip* ScreenKeyboard::fieldInSight() const {
    Clip* field = stage_.focused();
    if (field == nullptr) return nullptr;
    for (const Clip* clip = stage_.coverAt(field->bounds().centre()); clip != nullptr;
         clip = clip->parent()) {
        if (clip == field || clip == board_.get()) return field;
    }
    return nullptr;
}

void ScreenKeyboard::follow() {
    const bool wanted = fieldInSight() != nullptr;
    if (wanted == up_) return;
    up_ = wanted;
    if (wanted) {
        rise();
    } else {
        lower();
    }
}

void ScreenKeyboard::rise() {
    if (!board_) {
        Clip& board = stage_.root().add(symbolName);
        board.setY(belowTheStage);
        hookKeys(board);
        board_ = board;
    }
    board_->raise();
    board_->tween(*board_, risingTime, {.y = 0});
}

/// It goes on blocking on its way down, so that a tap meant for a key does not land in the room.
void ScreenKeyboard::lower() {
    if (!board_) return;
    Clip& board = *board_;
    for (const std::string& name : keyNames()) board.child(name).gotoAndStop(1);
    board.tween(board, loweringTime, {.y = belowTheStage, .easing = Easing::in}, [this] {
        if (!up_ && board_) board_->remove();
    });
}

/// A key types when it is let go over it, so that a finger that slides off can take it back.
void ScreenKeyboard::hookKeys(Clip& board) {
    for (const std::string& name : keyNames()) {
        Clip& key = board.child(name);
        board.onPress(key, [this, &key] {
            if (up_) key.gotoAndStop(2);
        });
        board.onClick(key, [this, &key] { strike(key); });
    }
    board.onStage(Event::release, [&board] {
        for (const std::string& name : keyNames()) board.child(name).gotoAndStop(1);
    });
}

void ScreenKeyboard::strike(const Clip& key) {
    if (!up_) return;
    keySound_();
    if (key.name() == doneKey) {
        stage_.blur();
    } else if (key.name() == backspaceKey) {
        stage_.backspace();
    } else {
        stage_.type(std::string_view(key.name()).substr(letterKey.size()));
    }
}

}  // namespace sevenlock
