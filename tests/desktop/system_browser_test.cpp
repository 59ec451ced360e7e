#include "platform/desktop/system_browser.h"

#include "support/fixtures.h"

namespace sevenlock {
namespace {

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

}  // namespace
}  // namespace sevenlock
