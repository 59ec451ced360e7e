#include "platform/desktop/file_storage.h"

#include <gmock/gmock.h>

#include "support/fixtures.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Fails one call, or all from that one on as if the process had died. Writes a few bytes at a time.
struct FaultyFiles final : FileSystem {
    int callsBeforeFault = 1000;
    bool crash = false;
    std::vector<std::string> calls;

    bool fails(const char* call) {
        if (calls.empty() || calls.back() != call) calls.emplace_back(call);
        errno = ENOSPC;
        const int left = callsBeforeFault--;
        return crash ? left <= 0 : left == 0;
    }
    int makeFolder(const std::string& path) override {
        return fails("mkdir") ? -1 : FileSystem::makeFolder(path);
    }
    int open(const std::string& path, int flags) override {
        return fails("open") ? -1 : FileSystem::open(path, flags);
    }
    long write(int file, std::string_view bytes) override {
        return fails("write") ? -1 : FileSystem::write(file, bytes.substr(0, 8));
    }
    int sync(int /*file*/) override { return fails("sync") ? -1 : 0; }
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
    FaultyFiles* files = new FaultyFiles;
    FileStorage storage{folder.path(), log, std::unique_ptr<FileSystem>(files)};

    SlotData afterRestart() { return FileStorage(folder.path(), log).read("game"); }
};

TEST_F(FileStorageTest, WritesNothingUntilAskedAndKeepsASlotUntilItIsErased) {
    FileStorage fresh(folder / "not/yet", log);
    EXPECT_THAT(fresh.read("game"), IsEmpty());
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
    EXPECT_THAT(files->calls,
                ElementsAre("mkdir", "open", "write", "sync", "close", "rename", "open", "sync", "close"));
}

TEST_F(FileStorageTest, AFaultOrACrashAtAnyCallLeavesTheOldSaveOrTheNew) {
    for (const bool crash : {false, true}) {
        int refusals = 0;
        for (int call = 0; call < 20; ++call) {
            SCOPED_TRACE(testing::Message() << "crash " << crash << ", call " << call);
            files->callsBeforeFault = 1000;
            ASSERT_TRUE(storage.write("game", older));
            log.failures.clear();

            files->crash = crash;
            files->callsBeforeFault = call;
            const bool written = storage.write("game", newer);
            EXPECT_EQ(afterRestart(), written ? newer : older);
            EXPECT_TRUE(written || log.failures.size() == 1);
            refusals += written ? 0 : 1;
        }
        EXPECT_EQ(refusals, 9) << "the folder, the open, four writes, the sync, the close and the rename";
    }
}

TEST_F(FileStorageTest, SetsAsideEveryUnreadableFileUnderANameOfItsOwn) {
    const std::vector<std::string> damaged{"", "{\"room\": ", "[1]", "{}" + std::string(2 << 20, ' ')};
    for (const std::string& text : damaged) {
        folder.write("game.json", text);
        EXPECT_THAT(storage.read("game"), IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(folder / "game.json"));
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(folder.read("game.json.unreadable-" + std::to_string(i + 1)) == damaged[i]) << i;
    }
}

TEST_F(FileStorageTest, NeverReplacesAFileThatItCouldNotSetAside) {
    folder.write("game.json", "damaged");
    files->callsBeforeFault = 2;  // The open, the close, then the rename.
    EXPECT_THAT(storage.read("game"), IsEmpty());
    ASSERT_EQ(folder.read("game.json"), "damaged");

    EXPECT_TRUE(storage.write("game", newer));
    EXPECT_EQ(folder.read("game.json.unreadable-1"), "damaged");
}

}  // namespace
}  // namespace sevenlock
