/*
 * Tests `FileStorage` on a real scratch folder, with a file system beneath it that records calls
 * and makes chosen ones fail. A test arms a fault, saves or reads through one storage, then judges
 * the outcome by what the folder holds or by what a second storage reads from it. The later tests
 * cover saving in the background, knowing whether a save is still in place, and claiming the
 * folder.
 */
#include "platform/desktop/file_storage.h"

#include <gmock/gmock.h>

#include <functional>

#include "support/fixtures.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Fails one call, or all from that one on as if the process had died. Writes a few bytes at a time.
struct FaultyFiles final : FileSystem {
    // How many counted calls pass first: with 2, the third fails. Without `crash` the count then
    // runs below zero and later calls pass again.
    int callsBeforeFault = 1000;
    bool crash = false;
    int error = ENOSPC;
    bool faultyReads = false;
    std::string failOn;  ///< Every such call fails.
    std::vector<std::string> calls;

    bool fails(const char* call) {
        // A run of the same call is listed once, so a save written in four pieces shows a single
        // "write". The countdown still takes each piece.
        if (calls.empty() || calls.back() != call) calls.emplace_back(call);
        // Set on calls that pass as well; a call that returns -1 without reaching the system
        // leaves this as its reason.
        errno = error;
        // Comes before the countdown, so calls failed by name do not use it up.
        if (failOn == call) return true;
        const int left = callsBeforeFault--;
        return crash ? left <= 0 : left == 0;
    }
    int makeFolder(const std::string& path) override {
        return fails("mkdir") ? -1 : FileSystem::makeFolder(path);
    }
    int open(const std::string& path, int flags) override {
        return fails("open") ? -1 : FileSystem::open(path, flags);
    }
    long read(int file, char* buffer, std::size_t size) override {
        // Reads are neither listed nor counted unless `faultyReads` is set, so the counts in most
        // tests leave them out.
        return faultyReads && fails("read") ? -1 : FileSystem::read(file, buffer, size);
    }
    long write(int file, std::string_view bytes) override {
        // Takes at most 8 bytes and returns how many went, so the storage has to loop to write a
        // longer save, and a fault can fall between two pieces.
        return fails("write") ? -1 : FileSystem::write(file, bytes.substr(0, 8));
    }
    std::function<void()> onSync;
    int sync(int /*file*/) override {
        // Runs before the verdict, which lets a test change the folder in the middle of a save.
        // Nothing is really synced.
        if (onSync) onSync();
        return fails("sync") ? -1 : 0;
    }
    // The real file is closed first, so a close that is reported as failed leaves no descriptor
    // open.
    int close(int file) override { return FileSystem::close(file) < 0 || fails("close") ? -1 : 0; }
    int rename(const std::string& from, const std::string& to) override {
        return fails("rename") ? -1 : FileSystem::rename(from, to);
    }
    int remove(const std::string& path) override { return fails("remove") ? -1 : FileSystem::remove(path); }
};

struct FileStorageTest : testing::Test {
    const SlotData older{{"room", 1}};
    const SlotData newer{{"room", 2}, {"items", List{3, 5}}};
    ScratchFolder folder;
    FailureLog log;
    // `storage` owns this; the plain pointer lets tests arm faults later. It has to be declared
    // before `storage`, whose initializer uses it.
    FaultyFiles* files = new FaultyFiles;
    FileStorage storage{folder.path(), log, std::unique_ptr<FileSystem>(files)};

    // Does not go through `files`, so faults armed there cannot disturb the check. Its failures do
    // land in the same `log`.
    SlotData afterRestart() { return FileStorage(folder.path(), log).read("game"); }
};

TEST_F(FileStorageTest, WritesNothingUntilAskedAndKeepsASlotUntilItIsErased) {
    FileStorage fresh(folder / "not/yet", log);
    EXPECT_THAT(fresh.read("game"), IsEmpty());
    // Neither call may create the folder or report a failure when there is nothing to act on.
    fresh.erase("game");
    fresh.setAside("game");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    EXPECT_TRUE(fresh.write("game", newer));
    EXPECT_EQ(FileStorage(folder / "not/yet", log).read("game"), newer);
    fresh.erase("game");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "not/yet"));
    EXPECT_THAT(log.failures, IsEmpty());
}

TEST_F(FileStorageTest, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
    storage.write("game", newer);
    // The last open, sync and close are the folder's. Without the first sync, a crash could leave
    // the new name on a file whose bytes never reached the disk; without the second, the rename
    // itself could be lost.
    EXPECT_THAT(files->calls,
                ElementsAre("mkdir", "open", "write", "sync", "close", "rename", "open", "sync", "close"));
}

TEST_F(FileStorageTest, AFaultOrACrashAtAnyCallLeavesTheOldSaveOrTheNew) {
    for (const bool crash : {false, true}) {
        int refusals = 0;
        // A save makes twelve counted calls, nine up to the rename and three for the folder, so
        // the rounds from 12 on meet no fault.
        for (int call = 0; call < 20; ++call) {
            SCOPED_TRACE(testing::Message() << "crash " << crash << ", call " << call);
            // The last round may have left the count below zero with `crash` set, and then this
            // write of the older save would fail too.
            files->callsBeforeFault = 1000;
            ASSERT_TRUE(storage.write("game", older));
            log.failures.clear();

            files->crash = crash;
            files->callsBeforeFault = call;
            const bool written = storage.write("game", newer);
            // A fault in the folder's three calls comes after the rename. The new save is in place
            // by then, so the write has to return true.
            EXPECT_EQ(afterRestart(), written ? newer : older);
            EXPECT_TRUE(written || log.failures.size() == 1);
            refusals += written ? 0 : 1;
        }
        EXPECT_EQ(refusals, 9) << "the folder, the open, four writes, the sync, the close and the rename";
    }
}

TEST_F(FileStorageTest, SetsAsideEveryUnreadableFileUnderANameOfItsOwn) {
    // The last text is valid JSON, an object followed by 2,097,152 spaces, and is expected to be
    // refused all the same.
    const std::vector<std::string> damaged{"", "{\"room\": ", "[1]", "{}" + std::string(2 << 20, ' ')};
    for (const std::string& text : damaged) {
        folder.write("game.json", text);
        EXPECT_THAT(storage.read("game"), IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(folder / "game.json"));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Compared inside `EXPECT_TRUE` so that a mismatch prints the index and not two megabytes
        // of spaces.
        EXPECT_TRUE(folder.read("game.json.unreadable-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
}

TEST_F(FileStorageTest, NeverReplacesAFileThatItCouldNotSetAside) {
    folder.write("game.json", "damaged");
    files->callsBeforeFault = 2;  // The open, the close, then the rename.
    EXPECT_THAT(storage.read("game"), IsEmpty());
    ASSERT_EQ(folder.read("game.json"), "damaged");

    // The one fault is spent, so this write can move the damaged file away before it saves. The
    // failed attempt used up no number: the name still ends in 1.
    EXPECT_TRUE(storage.write("game", newer));
    EXPECT_EQ(folder.read("game.json.unreadable-1"), "damaged");
}

// The syncs take many frames on a busy disk, so the game leaves them to a thread of their own.
TEST_F(FileStorageTest, InTheBackgroundTheLastWriteLandsAndARefusalIsToldByTheNextCall) {
    {
        FileStorage background(folder.path(), log, std::make_unique<FileSystem>(),
                               FileStorage::Finishing::inTheBackground);
        for (int room = 1; room <= 30; ++room) EXPECT_TRUE(background.write("game", {{"room", room}}));
        // True whether or not the thread has finished the last write.
        EXPECT_TRUE(background.holds("game", {{"room", 30}}));
        // Has to come before the folder is read by other means, since only then has the last write
        // landed.
        EXPECT_TRUE(background.settle());
        EXPECT_EQ(afterRestart(), (SlotData{{"room", 30}}));
        background.erase("game");
        background.write("game", older);
        background.erase("game");
        EXPECT_TRUE(background.settle());
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
        background.write("game", older);
    }
    EXPECT_EQ(afterRestart(), older) << "destroying it lands what was left";

    for (const char* failing : {"sync", "rename"}) {
        SCOPED_TRACE(failing);
        auto* faulty = new FaultyFiles;
        FileStorage background(folder.path(), log, std::unique_ptr<FileSystem>(faulty),
                               FileStorage::Finishing::inTheBackground);
        // The file's own sync comes before the rename, so either fault strikes while the older
        // save from the block above is still in place.
        faulty->failOn = failing;
        log.failures.clear();
        const bool written = background.write("game", newer);
        const bool settled = background.settle();
        EXPECT_NE(written, settled) << "told once, by the write if it has landed by then, or else later";
        EXPECT_THAT(log.failures, ElementsAre(testing::HasSubstr("cannot save")));
        EXPECT_FALSE(background.holds("game", newer));
        EXPECT_EQ(afterRestart(), older);
    }
}

TEST_F(FileStorageTest, HoldsWhatItLastWroteOrReadUntilTheFileChanges) {
    EXPECT_FALSE(storage.holds("game", {}));
    storage.write("game", newer);
    EXPECT_TRUE(storage.holds("game", newer));
    EXPECT_FALSE(storage.holds("game", older));
    EXPECT_FALSE(storage.holds("other", newer));

    FileStorage another(folder.path(), log);
    EXPECT_EQ(another.read("game"), newer);
    // Reading a slot is enough; this storage has not written it.
    EXPECT_TRUE(another.holds("game", newer));
    ASSERT_TRUE(another.write("game", older));
    EXPECT_FALSE(storage.holds("game", newer)) << "another file under its name";
    std::filesystem::remove(folder / "game.json");
    EXPECT_FALSE(another.holds("game", older));
    another.write("game", older);
    another.erase("game");
    EXPECT_FALSE(another.holds("game", older));

    // Gone while the folder's sync still runs: the next save of the same game writes it again.
    int syncs = 0;
    files->onSync = [&] {
        // The first sync is the written file's and the second the folder's, after the rename, so
        // what is removed here is the new save. The write still returns true.
        if (++syncs == 2) std::filesystem::remove(folder / "game.json");
    };
    ASSERT_TRUE(storage.write("game", older));
    EXPECT_FALSE(storage.holds("game", older));
}

// Whole for all that anyone knows: the player may mend the permissions and continue.
TEST_F(FileStorageTest, AFileThatTheSystemWillNotLetItReadIsLeftAsItIs) {
    for (const char* failing : {"open", "read"}) {
        SCOPED_TRACE(failing);
        auto* faulty = new FaultyFiles;
        FileStorage guarded(folder.path(), log, std::unique_ptr<FileSystem>(faulty));
        folder.write("game.json", encodeSlot(older));
        faulty->error = EACCES;
        faulty->faultyReads = std::string(failing) == "read";
        // With 0 the open itself fails. With 1 the open passes and the first read fails.
        faulty->callsBeforeFault = faulty->faultyReads ? 1 : 0;
        log.failures.clear();
        EXPECT_THAT(guarded.read("game"), IsEmpty());
        EXPECT_THAT(log.failures, ElementsAre(testing::HasSubstr("Permission denied")));

        // No call fails from here on, so the refusal below can only come from the storage
        // remembering that it could not read the file.
        faulty->callsBeforeFault = 1000;
        EXPECT_FALSE(guarded.write("game", newer));
        guarded.setAside("game");
        guarded.erase("game");
        EXPECT_EQ(folder.read("game.json"), encodeSlot(older));
        EXPECT_FALSE(std::filesystem::exists(folder / "game.json.unreadable-1"));
    }
}

TEST_F(FileStorageTest, OneStorageAtATimeHasTheFolderAndItClearsWhatCrashesLeft) {
    // The first two are a save's name, a number and `.tmp`, and are to go. The third ends in
    // `.json`, and `notes.tmp` has no save's name in it, so both must stay.
    const std::vector<std::string> left{"game.json.4021.tmp", "other.json.7.tmp", "game.json.4021.tmp.json"};
    for (const std::string& name : left) folder.write(name, "{\"room\": ");
    folder.write("notes.tmp", "kept");
    storage.write("game", older);

    auto first = std::make_unique<FileStorage>(folder.path(), log);
    FileStorage second(folder.path(), log);
    ASSERT_EQ(first->claim(), FileStorage::Claim::taken);
    EXPECT_EQ(second.claim(), FileStorage::Claim::heldElsewhere);
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        names.push_back(file.path().filename());
    // A directory is listed in no set order.
    std::ranges::sort(names);
    EXPECT_THAT(names, ElementsAre("game.json", "game.json.4021.tmp.json", "notes.tmp", "running.lock"));
    EXPECT_EQ(first->read("game"), older);

    // Destroying the holder gives up the claim, even within one process.
    first.reset();
    EXPECT_EQ(second.claim(), FileStorage::Claim::taken);
}

TEST_F(FileStorageTest, AFolderThatCannotBeMadeIsNoClaimOfAnother) {
    // A plain file stands where a parent folder is needed, so the folder cannot be made. The claim
    // must tell this apart from `heldElsewhere`.
    folder.write("file", "");
    FileStorage blocked(folder / "file/sevenlock", log);
    EXPECT_EQ(blocked.claim(), FileStorage::Claim::unavailable);
    EXPECT_FALSE(blocked.write("game", older));
}

}  // namespace
}  // namespace sevenlock
