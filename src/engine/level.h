#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stacked_item.h"
#include "engine/state_record.h"
#include "platform/clip.h"
#include "platform/library.h"
#include "platform/services.h"

namespace sevenlock {

/// All that a level asks of the host.
class LevelHost {
public:
    virtual ~LevelHost() = default;
    /// Hooks the host's handlers on those of its buttons that the level shows now.
    virtual void hookLevelControls() = 0;
    /// Storage refused the game that the level saved. The game it took last is kept.
    virtual void saveRefused() = 0;
    /// The level's saved game is there, but the device would not let it be read, for this reason.
    virtual void savedGameUnreadable(const std::string& why) = 0;
};

struct LevelContext {
    LevelHost& host;
    Sound& sound;
    Browser& browser;
};

/// The pages and the first room, as labels of a level's timeline.
namespace page {
inline constexpr std::string_view title = "playpage";
inline constexpr std::string_view instructions = "instrcutionpage";
inline constexpr std::string_view firstRoom = "main";
inline constexpr std::string_view final = "finalpages";
}  // namespace page

/// A level's document clip: its frames are the level's pages and rooms. It runs the play cycle, the saved
/// game and the strip of held items. HotspotLevel and LineLevel add the two ways of moving about and handling
/// items.
class Level : public Clip {
public:
    static constexpr int countdownSeconds = 480;
    /// Years of play stay far below this, and years more cannot overflow it. Points stop there.
    static constexpr int highestScore = 1'000'000'000;

    // What the host uses.

    void saveGame();       ///< Writes the game to its slot, if a room has been entered.
    void loadGame();       ///< Reads it back.
    void goToSavedRoom();  ///< Goes to the saved room.
    void restartMusic();   ///< Starts the music afresh, if a room has been entered.

    bool roomEntered = false;        ///< A room has been entered in this run, so there is a game to save.
    bool levelFinished = false;      ///< The level is finished.
    bool playStarted = false;        ///< Play has begun: the clocks count.
    bool soundPanelOpen = false;     ///< The sound panel is open.
    bool wentToBackground = false;   ///< The app went to the background during play.
    bool soundPanelSliding = false;  ///< The sound panel is sliding in.
    bool musicMuted = false;         ///< The music is muted.
    bool effectsMuted = false;       ///< The effects are muted.
    int score = 0;
    double countdownLeft = countdownSeconds;  ///< What is left of the countdown.
    TimerId countdownTimer = 0;               ///< The host's countdown interval.
    TimerId scoreTimer = 0;                   ///< The host's score interval.

    /// Every key as a save made now would hold it.
    SlotData snapshot() const;
    /// The keys of a saved game that hold what their fields cannot, such as a number beyond its range.
    std::vector<std::string> misfits(const SlotData& data) const;
    /// Why play could never have written this game, if it could not: a key missing, unknown or out of range,
    /// no room to go back to, or held items that disagree with the flags.
    std::optional<std::string> faultIn(const SlotData& data);
    /// What the game being played holds that play should never lead to, such as more parts held than found.
    std::vector<std::string> contradictions() const;

    // The state record.

    StateRecord& record() const { return record_; }
    template <class Record>
    Record& vars() const {
        return static_cast<Record&>(record_);
    }
    /// A Flag that names no field is never set.
    bool isSet(Flag flag) const { return flag && flag.in(record_); }
    void set(Flag flag);

    // The play cycle.

    void closeInputGate() {
        setInputEnabled(false);
    }  ///< Closes the input gate. One switch: the last call wins.
    virtual void openInputGate() { setInputEnabled(true); }  ///< Opens the input gate.
    void playSound(std::string_view name);
    /// Moves to a room. A label that no frame carries leaves the level where it is.
    void goToRoom(std::string_view label);
    /// The escape has begun: stops the countdown and marks the level finished.
    void markFinished();
    void endRun();  ///< Ends play: erases the saved game, stops clocks and sounds, unhooks the controls.

    // Items. They are numbered from 1.

    std::vector<int> heldItems;  ///< The held items, newest first.

    Clip& itemClip(int item) const { return stripContent().child("md", item); }
    bool isSelected(int item) const { return itemClip(item).currentFrame() == 2; }
    /// Takes the item whose picture the player has just pressed into the strip, in this level's manner.
    virtual void pickUp(Clip& picture, int item) = 0;
    /// The same for any item: a part of a stacked one is counted, and only the first is a pick-up.
    void take(Clip& picture, int item);
    /// Uses up the selected item, or one part of it if it is stacked.
    virtual void spend(int item);
    /// Null if the item is a single one.
    const StackedItem* stackOf(int item) const;
    /// Whether the flags say that a single item is in the strip: one of its takes is done and not ended.
    bool takenAndKept(int item) const;
    /// Whether the flags allow it in the strip: one of its takes is done. The flags keep no order, so an item
    /// whose ends are set may still be held: a clue taken after its lock was solved without it stays.
    bool mayBeKept(int item) const;
    /// Every take of a single item that the level lists, with what ends it.
    const std::vector<Holding>& holdings() const { return config_.holdings; }
    /// Uses up the item pressed last. Removes nothing if that is not held.
    virtual void spendPressedItem() = 0;
    /// Takes an item out of the strip, selected or not.
    virtual void removeFromStrip(int item) = 0;
    virtual void selectNothing();  ///< Selects nothing, and blanks the caption.
    virtual void layOutItems();    ///< Lays the held items out on the slots.
    /// Closes the examine panel, with nothing selected and no caption.
    void closePanel();

protected:
    struct Config {
        std::string folder;  ///< Of its art.
        int total = 0;       ///< The number of items.
        int slots = 22;
        std::string music = "bgSound";
        std::map<int, int> views;  ///< For each item that can be examined, its frame of `panel`.
        bool playUnmutes = false;  ///< A new game and the final page switch music and effects on again.
        std::vector<StackedItem> stacks;
        /// Every take of a single item. The strip holds such an item exactly while one of them is in force.
        std::vector<Holding> holdings;
    };

    Level(const LevelContext& context, StateRecord& record, Config config);

    /// The level's own steps on entering a room frame, after those that every level takes.
    virtual void enterRoom(bool firstOfRun) = 0;
    /// The level's own share of the one-time setup. It may leave for the final page.
    virtual void setUpRun() {}
    /// Puts right, after loading, what a save in the middle of an animation left half done.
    virtual void mendLoadedGame() {}
    /// An arrow was pressed: `Right_btn`, `Left_btn`, `Up_btn` or `Down_btn`, whichever the level has.
    virtual void pressArrow(std::string_view arrow) = 0;
    virtual void pressStripItem(int item) = 0;  ///< An item in the strip was pressed.
    /// A further part of a held item has been counted. Like a pick-up, it must come to `refreshBadges`.
    virtual void pickUpAnother(Clip& picture, int item) { pickUp(picture, item); }
    /// Shows an item's caption, or none for 0.
    virtual void showCaption(int item) = 0;
    /// Where a tap may take the level from its frames: the pages from one to the next, and the rooms as
    /// each kind of level adds. Declared afresh on every page and room, as what is done changes them.
    virtual void declareWays();

    const Config& config() const { return config_; }
    Clip& stripContent() const { return child("pannals").child("content"); }
    Clip& slotClip(int place) const { return stripContent().child("nn", place); }
    /// Marks one item and its slot as selected, and no other. The caption is left alone.
    void select(int item);
    void clearItemMarks();
    void clearSlotMarks();
    /// Puts an item at the head of the held list.
    void hold(int item);
    /// Takes an item off the held list and parks its clip out of sight. The others stay where they are.
    void putAway(int item);
    /// Has a press on each held item lead to its view.
    void leadToViews();
    /// Writes every stacked item's count on its badge, and takes those at 0 out of the strip.
    void refreshBadges();
    /// The frame of `panel` that examines the item, if it has one and no other item's view is in the way.
    std::optional<int> viewFor(int item) const;
    /// Throws one small star from a point of the stage. It shows `frame` of the star symbol, or 0 for any.
    void emitStar(Point from, Time life, int frame = 0);

    Library library;
    int pressedLast = 0;  ///< The item pressed last.
    /// The same, but only within this run: what `spendPressedItem` uses up. 0 for none.
    int pressedLastThisRun = 0;

private:
    void onFrame(int frame) final;
    const Library* ownLibrary() const final { return &library; }

    void declareFields();
    bool isRoomFrame(int frame) const;
    bool hasSavedGame();
    void showTitlePage();
    void showRoom(int frame);
    void showFinalPage();
    void playFromTitlePage();  ///< Play: erases the saved game and starts a new one.
    void playAgain();          ///< Play again.
    void setUpRunOnce();       ///< The one-time setup of a run.
    void hookItemClips();      ///< Hooks the item clips.
    void resetOwnFields();     ///< The document's own fields back to their start values.
    void endSavedGame();       ///< Erases the saved game and stops the countdown and all sound.

    LevelContext context_;
    StateRecord& record_;
    Config config_;
    SavedFields fields_;
};

/// A clip inside a level.
class LevelClip : public Clip {
public:
    Level& level() const { return *enclosing<Level>(); }
};

}  // namespace sevenlock
