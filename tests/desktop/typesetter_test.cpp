#include "platform/desktop/typesetter.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/fixtures.h"

namespace sevenlock {
namespace {

/// A font cut short opens, and would draw the clock's figures blank: it is refused at the start instead.
TEST(Typesetter, AFontCutShortIsRefusedAtTheStart) {
    const std::string whole = FONT_FOLDER "/Lato-Bold.ttf";
    ASSERT_NO_THROW(Typesetter{whole});
    ScratchFolder folder;
    const std::string bytes = (std::ostringstream() << std::ifstream(whole, std::ios::binary).rdbuf()).str();
    for (const std::size_t kept :
         {bytes.size() / 2, bytes.size() * 3 / 4, bytes.size() * 9 / 10, std::size_t{0}}) {
        folder.write("cut.ttf", bytes.substr(0, kept));
        EXPECT_THAT([&] { Typesetter{folder / "cut.ttf"}; },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::HasSubstr("font is missing or damaged: " + folder / "cut.ttf")))
            << kept << " bytes";
    }
}

}  // namespace
}  // namespace sevenlock
