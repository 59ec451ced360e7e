/*
 * Checks when a game is written to disk, when its file is erased, and what a new launch makes of
 * it. Each test gets its own temporary folder, named in the options before the launch and removed
 * at the end. A save is compared by encoding the level's snapshot before and after the restart;
 * damaged files are written by hand and then loaded through the normal Continue button.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/host_fixture.h"

namespace sevenlock {
namespace {

namespace fs = std::filesystem;

/// Saves go to real files.
class SavedGame : public HostTest {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a string that can be written
        // to.
        std::string pattern = fs::temp_directory_path() / "sevenlock-XXXXXX";
        saves = ::mkdtemp(pattern.data());
        launch();
    }
    void TearDown() override { fs::remove_all(saves); }

    fs::path slotFile() const { return fs::path(saves) / "tolquin.json"; }

    // The stream is a temporary and closes at the end of its statement, so the text is on disk
    // before the launch reads it.
    void launchWithSlot(const std::string& text) {
        fs::remove_all(saves);
        fs::create_directory(saves);
        std::ofstream(slotFile()) << text;
        launch();
    }

    // Looks at the content and ignores the name, as a damaged file is kept under a different one.
    bool someFileHolds(const std::string& text) const {
        return std::ranges::any_of(fs::directory_iterator(saves), [&](const fs::path& file) {
            return (std::ostringstream() << std::ifstream(file).rdbuf()).str() == text;
        });
    }

    // Refers to the option itself, so setting it in SetUp() is enough for launch() to see the
    // folder.
    std::string& saves = options.savesFolder;
};

TEST_F(SavedGame, ContinuesAfterAKillFromWhereverItWasSaved) {
    for (const char* saving : {"background", "key back", "tap hm_btn; tap hmeyes_Btn"}) {
        SCOPED_TRACE(saving);
        run("kill; start 2; tap Right_btn; settle; tap Right_btn; settle; tap pipe_spot.pt1; wait 5000");
        // Taken before the saving step, because going home leaves the level.
        const SlotData saved = level().snapshot();
        // The picked-up item makes sure the comparison covers more than the room and the clocks.
        ASSERT_EQ(level().heldItems, std::vector{1});
        run(saving);

        run("kill");
        ASSERT_TRUE(continueIsOffered());
        run("tap loadbtn; expect label f2");
        EXPECT_EQ(encodeSlot(level().snapshot()), encodeSlot(saved));
        EXPECT_EQ(pace(), running);
        EXPECT_EQ(device().music, "bgSound");
    }
}

TEST_F(SavedGame, OnlyAGameInARoomIsSaved) {
    openMenu();
    run("key back; background; foreground");
    openLevel();
    // On the title page neither the back key nor the background writes a file. Even entering and
    // changing rooms does not; the first back key in a room does.
    run("tap play_btn; key back; background; foreground; tap next_btns; tap Right_btn; settle");
    EXPECT_FALSE(fs::exists(slotFile()));
    run("key back");
    EXPECT_TRUE(fs::exists(slotFile()));
    escape();
    // On the final page the same events leave no file, and the one written before is gone.
    run("key back; background");
    EXPECT_FALSE(fs::exists(slotFile()));
}

TEST_F(SavedGame, LeavingTheTitlePageKeepsItAndPlayErasesIt) {
    run("start 2; tap Right_btn; settle; background; kill");
    openLevel();
    // Back, background and going home from the title page must all leave the save at f1.
    run("key back; background; foreground; tap hm_btn; tap hmeyes_Btn; kill; continue 2; expect label f1; "
        "kill");
    openLevel();
    // No save follows play_btn here, so Continue can be grey only because the old file was erased.
    run("tap play_btn; kill");
    EXPECT_FALSE(continueIsOffered());
}

TEST_F(SavedGame, DamagedOneIsSetAsideAndContinueIsGreyed) {
    // In the complete rows with lastFrame 5 the other field is at fault, since that frame loads
    // with a score of 70 in the last test.
    for (const char* text : {
             R"({"lastFrame": 5, "score": 7)",
             R"([5])",
             R"({"score": 7})",
             R"({"lastFrame": "f1"})",
             R"({"lastFrame": 3})",
             R"({"lastFrame": 7})",
             R"({"lastFrame": 4.5})",
             R"({"lastFrame": 1e300})",
             R"({"lastFrame": 5, "pipe_taken": 1})",
             R"({"lastFrame": 5, "score": "7"})",
             R"({"lastFrame": 5, "timeCnt": null})",
             R"({"lastFrame": 5, "array": 1})",
             R"({"lastFrame": 5, "array": [0]})",
             R"({"lastFrame": 5, "array": [24]})",
             R"({"lastFrame": 5, "array": [2, 1, 2]})",
             R"({"lastFrame": 5, "MArr1": ["", 6]})",
             R"({"lastFrame": 5, "MArr2": ["", 3, 3]})",
             R"({"lastFrame": 5, "MArr2": []})",
             R"({"lastFrame": 5, "TopCount": 11})",
             R"({"lastFrame": 5, "total": 9999})",
         }) {
        SCOPED_TRACE(text);
        launchWithSlot(text);
        EXPECT_FALSE(continueIsOffered());
        EXPECT_FALSE(fs::exists(slotFile()));
        // Setting aside keeps the text unchanged, so nothing the player had is lost.
        EXPECT_TRUE(someFileHolds(text));
    }
}

TEST_F(SavedGame, AFieldBeyondItsRangeIsADefectWhenSavedAndIsWrittenAllTheSame) {
    run("start 2; tap Right_btn; settle");
    level().score = -1;
    // The error names the slot and the field, and it must not prevent the write.
    EXPECT_THAT([&] { run("background"); },
                testing::ThrowsMessage<PlayError>(testing::HasSubstr("\"tolquin\" holds score = -1")));
    EXPECT_TRUE(fs::exists(slotFile()));
}

TEST_F(SavedGame, MissingKeyLoadsAsItsStartValue) {
    run("start 2; tap Right_btn; settle");
    // The expected result is a game that has just entered the same room, with the score from the
    // file and the countdown at its start value of 480.
    SlotData fresh = level().snapshot();
    fresh["score"] = 70;
    fresh["timeCnt"] = 480;

    launchWithSlot(R"({"lastFrame": 5, "score": 70})");
    ASSERT_TRUE(continueIsOffered());
    run("tap loadbtn");
    EXPECT_EQ(encodeSlot(level().snapshot()), encodeSlot(fresh));
}

}  // namespace
}  // namespace sevenlock
