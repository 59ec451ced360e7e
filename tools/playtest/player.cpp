// The app's life, its clock and its input.

#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/baked_art.h"
#include "platform/desktop/file_storage.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/screenshot.h"
#include "playtest/reach.h"

namespace sevenlock {
namespace {

// Measured on the player's own clock, which stepTowards moves on by itself, so a minute here need
// not take a minute.
constexpr Player::Duration patience = 1min;

std::string pointerCommand(std::string_view verb, Point point) {
    return fmt::format("{} {} {}", verb, point.x, point.y);
}

/// Names what keeps the stage from settling, as far as it can be seen from outside.
std::string whatStillMoves(Stage& stage) {
    std::string reason = "a delay or a tween is still pending";
    stage.root().forEach([&](const Clip& clip) {
        // Looping symbols are passed over, as they play without end. If several clips qualify, the
        // last one visited is named.
        if (!clip.playing() || clip.symbol().loops) return;
        reason = fmt::format("{} ({}) still plays", clip.path(), clip.symbol().name);
    });
    return reason;
}

}  // namespace

Art& sharedArt() {
    static BakedArt art(assetsFolder());
    return art;
}

// launch does not review by itself, so the constructor does it, and a defect during the start
// throws from here.
Player::Player(PlayerOptions options) : options_(std::move(options)) {
    if (!options_.savesFolder.empty()) files_ = std::make_unique<FileStorage>(options_.savesFolder, device());
    launch();
    review();
}

Player::~Player() = default;

void Player::launch() {
    // The old app goes before the device is reset, so nothing it does on its way out reaches the
    // new one. The device object itself lives on, like a phone on which an app is killed, while
    // the clock starts again from zero.
    app_.reset();
    now_ = {};
    pointerDown_ = inBackground_ = ended_ = false;
    FakeDevice& phone = device();
    phone.quitRequested = false;
    phone.music.clear();

    const Services services{phone, storage(), phone, phone, phone, phone};
    app_ =
        std::make_unique<App>(services, sharedArt(), options_.settings, options_.seed, options_.substitutes);
    deliver(DeviceEvent::invoked);
}

void Player::deliver(DeviceEvent event) {
    app_->deliver(event);
}

void Player::deactivate() {
    inBackground_ = true;
    pointerDown_ = false;
    stage().cancelPress();
    deliver(DeviceEvent::deactivated);
}

void Player::press(Point point) {
    act(pointerCommand("press", point), [&] {
        // The flag changes inside the action, so a press that act refuses leaves it as it was.
        pointerDown_ = true;
        stage().press(point);
    });
}

void Player::move(Point point) {
    act(pointerCommand("move", point), [&] { stage().move(point); });
}

void Player::release(Point point) {
    act(pointerCommand("release", point), [&] {
        pointerDown_ = false;
        stage().release(point);
    });
}

void Player::tap(Point point) {
    // Both halves are commands of their own, each traced and reviewed, and the clock does not move
    // between them.
    press(point);
    release(point);
}

/// As on a real keyboard, each character is a key press and then a change of the text.
void Player::type(std::string_view text) {
    act("type " + std::string(text), [&] {
        while (!text.empty()) {
            std::size_t length = 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter such as
            // C3 A9 is typed as one piece.
            while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
                ++length;
            deliver(DeviceEvent::keyDown);
            stage().type(text.substr(0, length));
            text.remove_prefix(length);
        }
    });
}

void Player::keyBack() {
    act("key back", [this] { deliver(DeviceEvent::keyDown); });
}

void Player::background() {
    act("background", [this] { deactivate(); });
}

void Player::foreground() {
    act("foreground", [this] {
        inBackground_ = false;
        deliver(DeviceEvent::activated);
    });
}

void Player::setNetwork(bool online) {
    // The device has its new state before the app hears of the change, so a handler that asks gets
    // the right answer.
    device().online = online;
    act(online ? "network on" : "network off", [this] { deliver(DeviceEvent::networkChanged); });
}

void Player::kill() {
    // act refuses every command once the app has quit, so the flag has to be cleared before act is
    // called, not just in launch.
    ended_ = false;
    act("kill", [this] { launch(); });
}

void Player::act(const std::string& command, const Callback& action) {
    if (ended_) throw PlayError("the app has quit; \"kill\" starts it again");
    // Noted before it is carried out, so that a command that throws still stands in the trace.
    note(command);
    action();
    // What the input put off by no time at all comes before the next input, whether or not a wait follows.
    stage().advanceTo(now_);
    // An app that quits is deactivated first, as when it goes to the background, and takes no
    // further command until a kill.
    if (device().quitRequested) {
        deactivate();
        ended_ = true;
    }
    review();
}

void Player::review() {
    // The list is emptied as it is read, so a defect is thrown once and does not spoil the next
    // review.
    if (const auto defects = std::exchange(device().defects, {}); !defects.empty()) {
        throw PlayError("defect: " + defects.front());
    }
    if (runningLevel() != nullptr) levelNumber_ = host().slot();
    // The observer comes last, when the player's own state is up to date, because it may throw to
    // leave a command halfway, as Guide::playUntil does.
    if (observer) observer();
}

void Player::stepTowards(Duration end) {
    const auto due = stage().nextDue();
    // Goes to the next due moment, but at least 1 ms on and never past end. At 100 ms with end at
    // 200, something due at 130 gives 130, something overdue gives 101 and something due at 250
    // gives 200. Without that least step, overdue work could keep the clock in place. Callers stop
    // once now_ reaches end, which the clamp relies on.
    const Duration next = due ? std::clamp(std::chrono::ceil<Duration>(*due), now_ + 1ms, end) : end;
    // Steps are added up here, so one long wait makes a single line in the trace.
    if (tracing_) untracedWait_ += next - now_;
    now_ = next;
    stage().advanceTo(now_);
    review();
}

void Player::wait(Duration duration) {
    for (const Duration end = now_ + duration; now_ < end;) stepTowards(end);
}

bool Player::waitUntil(const std::function<bool()>& done) {
    // The condition is asked before any time passes and once more at the very end, so one that
    // already holds costs no time.
    for (const Duration end = now_ + patience; !done(); stepTowards(end)) {
        if (now_ == end) return false;
    }
    return true;
}

void Player::settle() {
    if (waitUntil([this] { return stage().settled() && closedGate() == nullptr; })) {
        // Targets are checked only at rest, when clips are not on the move.
        if (options_.checkTargets) checkTargets();
        return;
    }
    const Clip* gate = closedGate();
    // A stage still in motion is named before a gate. If the stage is at rest, a gate must be
    // closed, and it is either the level's own or one above it.
    throw PlayError("not settled after a minute: " + (!stage().settled() ? whatStillMoves(stage())
                                                      : gate == runningLevel()
                                                          ? "the level's input gate stays closed"
                                                          : "the host's input gate stays closed"));
}

// Climbs from the running level, or from the host without one, to the root. The closed gate
// nearest to the start is returned, or null if all are open.
const Clip* Player::closedGate() const {
    const Clip* clip = runningLevel();
    if (clip == nullptr) clip = &host();
    while (clip != nullptr && clip->inputEnabled()) clip = clip->parent();
    return clip;
}

void Player::note(const std::string& command) {
    if (!tracing_) return;
    // Called for its side effect: the time that passed before this command gets its line first.
    trace();
    trace_.append(command).push_back('\n');
}

const std::string& Player::trace() {
    if (untracedWait_ > 0ms) trace_ += fmt::format("wait {}\n", std::exchange(untracedWait_, {}).count());
    return trace_;
}

Level* Player::runningLevel() const {
    return host().runningLevel();
}

Level& Player::level() const {
    Level* running = runningLevel();
    if (running == nullptr) throw PlayError("no level is running");
    return *running;
}

const std::string& Player::slotOf(int level) const {
    return app_->levels().at(level).record->saveSlot.name();
}

bool Player::onFinalPage() const {
    const Level* running = runningLevel();
    return running != nullptr && running->currentLabel() == page::final;
}

Value Player::value(std::string_view name) const {
    // The label is not looked up among the saved fields and can be asked without a level, when the
    // host's is given. Any other name needs a running level.
    if (name == "label") {
        const Clip* running = runningLevel();
        return std::string((running != nullptr ? *running : host()).currentLabel());
    }
    const SlotData fields = level().snapshot();
    const auto field = fields.find(name);
    if (field == fields.end()) throw PlayError(fmt::format("the level saves no field \"{}\"", name));
    return field->second;
}

Clip& Player::clip(std::string_view path) const {
    const auto clips = clipsAt(stage().root(), path);
    if (clips.empty()) throw PlayError(fmt::format("no clip's path ends in {}", path));
    return *clips.front();
}

bool Player::canReach(std::string_view path) const {
    return reach(stage().root(), path).has_value();
}

Point Player::pointOn(std::string_view path) const {
    if (const auto point = reach(stage().root(), path)) return *point;
    // From here on the code only finds words for the failure. A path that fits no clip gets the
    // error from clip instead.
    const Clip& wanted = clip(path);
    const Point centre = wanted.bounds().centre();
    const Clip* inTheWay = stageArea.contains(centre) ? stage().hitAt(centre) : nullptr;
    std::string reason;
    if (closedGate() != nullptr) {
        reason = ": the input gate is closed";
    } else if (inTheWay != nullptr) {
        reason =
            fmt::format(": one at its centre goes to {} ({})", inTheWay->path(), inTheWay->symbol().name);
    }
    throw PlayError("no press can reach " + wanted.path() + reason);
}

void Player::shot(const std::string& file) const {
    try {
        // Made at the first shot and kept for later ones. It stands inside the try so that a
        // failure to set it up becomes a PlayError too.
        static Screenshot screenshot(assetsFolder());
        screenshot.save(stage().draw(), file);
    } catch (const std::runtime_error& error) {
        throw PlayError(error.what());
    }
}

}  // namespace sevenlock
