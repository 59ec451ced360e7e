#include "platform/desktop/system_browser.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "support/fixtures.h"

namespace sevenlock {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(SystemBrowser, PassesEachAddressAsOneArgumentAndRefusesOptions) {
    ScratchFolder folder;
    FailureLog log;
    // It fails on purpose, since a failure is logged when the process is collected.
    folder.write("opener", "#!/bin/sh\necho \"$# $1\" >> " + folder / "opened" + "\nexit 1\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    SystemBrowser browser("/assets", log, folder / "opener");

    for (const char* address : {"--help", "https://example.org/?a=$(b); c", "pages/a:b.html"}) {
        log.failures.clear();
        browser.open("");
        browser.open(address);
        ASSERT_TRUE(eventually([&] { return browser.reap(), !log.failures.empty(); }));
    }
    EXPECT_EQ(folder.read("opened"), "1 https://example.org/?a=$(b); c\n1 /assets/pages/a:b.html\n");
}

TEST(SystemBrowser, InheritsNoFileOfTheGame) {
    ScratchFolder folder;
    FailureLog log;
    folder.write("pack", "");
    const std::string pack = folder / "pack";
    // As a library might: without close-on-exec.
    const int file = ::open(pack.c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    folder.write("opener", "#!/bin/sh\nls -l /proc/$$/fd > " + folder / "files" + "\nexit 1\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    SystemBrowser browser("/assets", log, folder / "opener");

    browser.open("page.html");
    ASSERT_TRUE(eventually([&] { return browser.reap(), !log.failures.empty(); }));
    ::close(file);
    EXPECT_THAT(folder.read("files"), Not(HasSubstr(pack)));
}

}  // namespace
}  // namespace sevenlock
