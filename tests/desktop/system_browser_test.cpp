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

/// An opener without a browser to hand the page to says a great deal: none of it reaches the terminal, and
/// the game hears that the page did not open, so that it can say so itself.
TEST(SystemBrowser, KeepsTheTerminalQuietAndTellsWhenAPageDidNotOpen) {
    ScratchFolder folder;
    FailureLog log;
    folder.write("opener", "#!/bin/sh\necho opening \"$1\"\necho no browser >&2\ntouch " + folder / "done" +
                               "\nexit ${1##*/}\n");
    std::filesystem::permissions(folder / "opener", std::filesystem::perms::owner_all);
    SystemBrowser browser("/assets", log, folder / "opener");

    std::fflush(nullptr);
    const int terminal[] = {::dup(STDOUT_FILENO), ::dup(STDERR_FILENO)};
    const int capture = ::open((folder / "terminal").c_str(), O_WRONLY | O_CREAT, 0600);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) ::dup2(capture, output);
    ::close(capture);
    browser.open("page/0");
    const bool opened = eventually([&] { return std::filesystem::exists(folder / "done"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const bool toldOfOpened = browser.reap();
    browser.open("page/3");
    const bool toldOfUnopened = eventually([&] { return browser.reap(); });
    for (int output = 0; output < 2; ++output) {
        ::dup2(terminal[output], output + 1);
        ::close(terminal[output]);
    }
    EXPECT_EQ(folder.read("terminal"), "");
    EXPECT_TRUE(opened);
    EXPECT_FALSE(toldOfOpened);
    EXPECT_TRUE(toldOfUnopened);
    EXPECT_EQ(log.failures.size(), 1);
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
