#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/level.h"
#include "platform/stage.h"
#include "playtest/fake_device.h"
#include "playtest/targets.h"
#include "playtest/words.h"

namespace sevenlock {

/// The baked art, loaded once for every app of the process.
Art& sharedArt();

/// `continue` found its button greyed.
class NoSavedGame : public PlayError {
public:
    using PlayError::PlayError;
};

struct PlayerOptions {
    std::uint32_t seed = 1;
    FakeDevice device;
    MemoryStorage memory;
    std::string savesFolder;  ///< Where the saves go instead of `memory`, if given.
    Settings settings = buildSettings();
    Substitutes substitutes;
    std::ostream* output = nullptr;  ///< Of `print`. Standard output if null.
    /// Each `settle` then also checks the clips that take a press (playtest/targets.h), and fails on a fault
    /// that tests/walkthroughs/targets.allowed does not list.
    bool checkTargets = false;
};

/// The real app with the real art on a fake device and a virtual clock, and the finger that plays it.
/// Whatever fails, a defect that the game logs included, throws a PlayError. See docs/playtest.md.
class Player {
public:
    /// The clock moves in whole milliseconds, so that a trace can say exactly when each thing happened.
    using Duration = std::chrono::milliseconds;

    explicit Player(PlayerOptions options = {});
    ~Player();

    // Scripts.

    void run(std::string_view script);
    /// Runs one command, and names its line if it fails.
    void run(const Line& line);
    void execute(std::string_view command);

    // The finger, the keys and the device.

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void tap(Point point);
    void tap(std::string_view path) { tap(pointOn(path)); }
    void type(std::string_view text);
    void keyBack();
    void background();
    void foreground();
    void setNetwork(bool online);
    void kill();

    // Time.

    void wait(Duration duration);
    /// False if `done` has not come true within a minute.
    bool waitUntil(const std::function<bool()>& done);
    void settle();

    // The host's pages.

    void start(int level);
    void resume(int level);  ///< `continue`.
    /// From any state: back to the foreground and online, past every dialog and ad, and into a room of the
    /// running level, or of the one that ran last. On the final page it stays there.
    void returnToPlay();
    void finish();
    /// The same, but only up to the step whose sentence holds this piece, and not that step.
    void walkUpTo(std::string_view step);

    // Looking.

    App& app() const { return *app_; }
    Shell& host() const { return app_->host(); }
    Stage& stage() const { return app_->stage(); }
    FakeDevice& device() { return options_.device; }
    MemoryStorage& memory() { return options_.memory; }
    Storage& storage() { return files_ ? *files_ : options_.memory; }
    bool pointerDown() const { return pointerDown_; }

    /// Null while no level runs.
    Level* runningLevel() const;
    Level& level() const;
    /// Of the running level, or of the one that ran last. 0 before the first.
    int levelNumber() const { return levelNumber_; }
    /// The name under which a level is saved.
    const std::string& slotOf(int level) const;
    bool onFinalPage() const;
    /// A saved field of the level, or its "label".
    Value value(std::string_view name) const;

    /// The first clip whose path ends so.
    Clip& clip(std::string_view path) const;
    bool canReach(std::string_view path) const;
    Point pointOn(std::string_view path) const;
    void shot(const std::string& file) const;

    /// Everything so far, as a script. It only ever grows at its end.
    const std::string& trace();
    /// Called after every input and at every instant at which something was due.
    Callback observer;

private:
    enum class Game : std::uint8_t { fresh, saved, either };

    void launch();
    void deliver(DeviceEvent event);
    void deactivate();
    void act(const std::string& command, const Callback& action);
    void note(const std::string& command);
    void stepTowards(Duration end);
    void review();
    void checkTargets();
    const Clip* closedGate() const;

    void open(int level, Game game);
    void tapIntoRoom(int level, Game game);
    bool dismissOverlay();
    Point wayOn(int level, Game game) const;

    PlayerOptions options_;
    std::unique_ptr<Storage> files_;
    std::unique_ptr<App> app_;
    Duration now_{};
    bool pointerDown_ = false;
    bool inBackground_ = false;
    bool ended_ = false;  ///< The app has quit by itself.
    int levelNumber_ = 0;

    TargetCheck targets_;

    std::string trace_;
    Duration untracedWait_{};
    bool tracing_ = true;
};

}  // namespace sevenlock
