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

/// The clock's figures at each size that the window may give them, as a field draws them.
std::vector<std::vector<Pixel>> figuresAtSizes(Typesetter& typesetter) {
    const TextField field{.size = 20, .colour = 0xFFFFFF};
    std::vector<std::vector<Pixel>> lines;
    for (const double scale : {1.0, 1.5, 2.0, 0.75}) {
        const Sprite line = typesetter.get({.text = "7:59", .field = &field}, scale);
        lines.emplace_back(line.image->row(0), line.image->row(line.image->height()));
    }
    return lines;
}

// The clock sets its line anew each second, often at a size other than the last: that must not go back to
// the file, which the game would otherwise read while nothing else happens.
TEST(Typesetter, LinesOfNewSizesAreSetWithoutTheFile) {
    ScratchFolder folder;
    const std::string bytes =
        (std::ostringstream() << std::ifstream(FONT_FOLDER "/Lato-Bold.ttf", std::ios::binary).rdbuf()).str();
    folder.write("font.ttf", bytes);
    Typesetter typesetter(folder / "font.ttf");
    Typesetter before(folder / "font.ttf");
    const auto expected = figuresAtSizes(before);
    // Overwritten in place, so that a file still open reads only zeros.
    std::ofstream(folder / "font.ttf", std::ios::binary | std::ios::in) << std::string(bytes.size(), '\0');
    EXPECT_EQ(figuresAtSizes(typesetter), expected);
}

}  // namespace
}  // namespace sevenlock
