/*
 * Checks what the baker leaves on disk and how the readers take it: what is rendered again after a
 * change, how damaged timelines and picture packs are refused, and how a hit mask survives
 * encoding. Most tests bake a tiny drawing, alter the files under `folders` and load them again
 * through a lambda that opens them afresh, so that nothing read earlier hides the change. The last
 * test draws a sheet straight from the sources.
 */
#include <fcntl.h>

#include <random>
#include <sstream>

#include "bake/art_fixture.h"
#include "bake/bitmap.h"
#include "bake/sheet.h"
#include "platform/art_format.h"
#include "platform/picture_pack.h"

namespace sevenlock::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Output = ArtFixture;

TEST_F(Output, OnlyWhatChangedIsRenderedAgain) {
    const auto pictures = [&] { return PicturePack(folders.out).names().size(); };
    const auto drawPalette = [&](const std::string& colour) {
        draw("kit/parts.defs", "<defs><linearGradient id='paint'><stop stop-color='" + colour + "'/>" +
                                   "</linearGradient><circle id='peg' data-name='p{k}' r='4'/></defs>");
    };
    drawPalette("red");
    draw("one/pegs", "<use href='#peg' data-each='k: 1..22' x='{k*7.3}'/>");
    draw("one/wall", "<rect width='9' height='9' fill='url(#paint)'/>");
    draw("two/floor", "<rect width='5' height='5'/>");
    // The 22 pegs differ in name and place but share one picture, even at fractions of a pixel;
    // with the wall and the floor that makes 3.
    EXPECT_EQ(bakeArt(folders), 3);
    EXPECT_EQ(bakeArt(folders), 0);

    draw("two/floor", "<rect width='6' height='6'/>");
    // A bake of `one` alone neither renders the changed floor nor drops its picture from the pack.
    EXPECT_EQ(bakeArt(folders, {"one"}), 0);
    EXPECT_EQ(pictures(), 3);
    EXPECT_EQ(bakeArt(folders), 1);
    drawPalette("blue");
    // The pegs come from the same template file as the gradient but do not use it, so the wall
    // alone is rendered again.
    EXPECT_EQ(bakeArt(folders), 1);
    EXPECT_EQ(pictures(), 3);

    fs::remove_all(folders.art / "two");
    fs::remove_all(folders.cache / "pictures");
    // With the cached pictures gone, the pegs and the wall are rendered anew, and the pack loses
    // the floor's picture.
    EXPECT_EQ(bakeArt(folders), 2);
    EXPECT_EQ(pictures(), 2);
    EXPECT_THAT(BakedArt(folders.out).folders(), testing::ElementsAre("kit", "one"));
}

TEST_F(Output, MissingOrDamagedAssetsAreRefused) {
    const auto load = [&] { BakedArt(folders.out).find("one/room"); };
    EXPECT_THAT(failureOf(load), HasSubstr("art is missing"));

    draw("kit/star", "");
    draw("one/room", "<circle r='4'/><g data-symbol='kit/star'/>");
    bakeArt(folders);
    const fs::path file = folders.out / "timelines/one.bin";
    const std::string whole = readFile(file).value();
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string flipped = whole;
        flipped[at] ^= 1;
        // Tries a flipped bit in every byte and every shorter length, down to the empty file.
        for (const std::string& damaged : {flipped, whole.substr(0, at)}) {
            writeFile(file, damaged);
            ASSERT_THAT(failureOf(load), HasSubstr("damaged: " + file.string())) << "at byte " << at;
        }
    }

    // The timeline must be whole again, or its damage would be reported before the missing symbol.
    writeFile(file, whole);
    fs::remove(folders.out / "timelines/kit.bin");
    EXPECT_THAT(failureOf(load), HasSubstr("missing symbol kit/star"));
}

TEST_F(Output, APicturePackThatIsCutShortIsRefusedAndBakedAgain) {
    draw("one/room", "<circle r='4'/>");
    bakeArt(folders);
    const fs::path file = folders.out / picturePackFile;
    const std::string whole = readFile(file).value();
    // The pack holds no picture of this name, so the two messages tell a sound pack from a damaged
    // one.
    const auto load = [&] { PicturePack(folders.out).read("other"); };
    EXPECT_THAT(failureOf(load), HasSubstr("cannot read the picture other"));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        writeFile(file, whole.substr(0, size));
        ASSERT_THAT(failureOf(load), HasSubstr("damaged: " + file.string())) << "at byte " << size;
    }
    // The file is still one byte short here, and no drawing has changed: the bake must notice the
    // pack itself.
    bakeArt(folders);
    EXPECT_EQ(readFile(file), whole);
}

/// Lists whose sizes, read loosely, would add up to the length of the bytes that follow them.
TEST_F(Output, APicturePackWhoseListDoesNotAddUpIsRefused) {
    const fs::path file = folders.out / picturePackFile;
    const std::string head = "Sevenlock pictures 1\n";
    const auto load = [&] { PicturePack(folders.out).names(); };
    writeFile(file, head + "2\na 5\nb 1\n" + std::string(6, 'x'));
    // Shows that the layout is right, so that the refusals below come from the numbers alone.
    ASSERT_NO_THROW(load());
    // The sizes fit if read loosely: 5 - 1 = 4; the second pair adds up to 2^64 + 2, which wraps
    // to 2; 2^64 + 6 wraps to 6. The last two have a sign where plain digits belong.
    for (const std::string& damaged : {
             head + "2\na 5\nb -1\n" + std::string(4, 'x'),
             head + "2\na 9223372036854775807\nb 9223372036854775811\n" + std::string(2, 'x'),
             head + "1\na 18446744073709551622\n" + std::string(6, 'x'),
             head + "-1\na 5\n" + std::string(5, 'x'),
             head + "1\na +5\n" + std::string(5, 'x'),
         }) {
        writeFile(file, damaged);
        EXPECT_THAT(failureOf(load), HasSubstr("damaged: " + file.string())) << damaged;
    }
}

TEST_F(Output, APicturePackIsNotHandedOnToWhatTheGameStarts) {
    draw("one/room", "<circle r='4'/>");
    bakeArt(folders);
    const PicturePack pack(folders.out.string());
    const fs::path file = fs::canonical(folders.out / picturePackFile);
    int found = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        // The error code keeps an entry that cannot be read from throwing; its path comes back
        // empty and is skipped.
        if (fs::read_symlink(entry.path(), unreadable) != file) continue;
        ++found;
        EXPECT_NE(::fcntl(std::stoi(entry.path().filename().string()), F_GETFD) & FD_CLOEXEC, 0);
    }
    // Without this count the test would pass even if the loop matched no descriptor.
    EXPECT_EQ(found, 1);
}

TEST(ArtFormat, AHitMaskComesBackCellForCell) {
    std::mt19937 random(1);
    for (int columns = 1; columns < 40; ++columns) {
        HitMask mask{.columns = columns, .rows = 16};
        bool solid = false;
        mask.bits.resize(2UL * columns);
        for (int cell = 0; cell < 16 * columns; ++cell) {
            // Switching one time in 20 makes runs that cross bytes and rows. The fixed seed gives
            // the same masks every time.
            if (random() % 20 == 0) solid = !solid;
            // Cell 10 is bit 2 of byte 1. As 16 rows make 2 bytes per column, the last byte is
            // always full.
            if (solid) mask.bits[cell / 8] |= 1U << (cell % 8);
        }
        const HitMask read = decodePicture(encodePicture({.mask = mask})).mask;
        ASSERT_EQ(std::pair(read.columns, read.rows), std::pair(mask.columns, mask.rows));
        for (int row = 0; row < mask.rows; ++row) {
            for (int column = 0; column < mask.columns; ++column)
                EXPECT_EQ(read.at(column, row), mask.at(column, row))
                    << columns << ' ' << column << ' ' << row;
        }
    }
}

TEST_F(Output, ASheetShowsTheStagedFrameWhateverIsWrongWithOtherFiles) {
    draw("one/broken", "<g>");
    draw("one/flawed.defs", "<g data-nmae=''/>");
    draw("one/box", R"svg(<g data-name='lamp' data-frames='2' data-keys='1: x=-500; 2: x=0'>
                            <rect data-on='2' width='200' height='100' fill='#fff'/></g>)svg",
         "data-frames='2'");
    std::ostringstream warnings;
    const auto showsLamp = [&](const std::string& frame, const Staging& staging) {
        const fs::path file = root / "sheet.png";
        writeSheet(folders, {.symbols = {"one/box"}, .file = file, .frames = frame, .staging = staging},
                   warnings);
        const Surface sheet(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
        const std::ptrdiff_t row = cairo_image_surface_get_stride(sheet.get());
        return cairo_image_surface_get_data(sheet.get())[100 * row + row / 2] > 0xf0;
    };
    // White needs both timelines on frame 2: the box's brings the lamp back from x = -500, and the
    // lamp's own shows the rect. Each of the next two lines takes one of these away.
    EXPECT_TRUE(showsLamp("2", {.frames = {{"lamp", "2"}}}));
    EXPECT_FALSE(showsLamp("1", {.frames = {{"lamp", "2"}}}));
    EXPECT_FALSE(showsLamp("2", {}));
    EXPECT_THAT(warnings.str(), HasSubstr("flawed.defs.svg:2: unknown attribute"));
    EXPECT_THAT(failureOf([&] { showsLamp("2", {.hidden = {"lump"}}); }), HasSubstr("no clip \"lump\""));
}

}  // namespace
}  // namespace sevenlock::bake
