/*
 * Draws small generated pictures and text on an 800 by 480 software canvas and checks the
 * resulting pixels, then tests a picture cache on its own. The fixture writes pictures as PNG
 * files into a scratch folder, from which the renderer and the caches read through `read`. Where
 * exact pixels are hard to state, a test compares the canvas with that of a fresh renderer. The
 * cache tests watch images through weak pointers, or hold up the reading function, to see what is
 * kept and when.
 */
#include "platform/desktop/renderer.h"

#include <gmock/gmock.h>

#include <deque>
#include <future>
#include <thread>

#include "platform/desktop/software_canvas.h"
#include "platform/stage.h"
#include "support/fixtures.h"

namespace sevenlock {
namespace {

constexpr Pixel black = 0x000000, red = 0xFF0000, blue = 0x0000FF, white = 0xFFFFFF;

// Members are destroyed in reverse order, so the canvas and `read` outlive the renderer that uses
// them. The renderer is made in the constructor's body, once the fonts are linked into the assets
// folder. `pictures` is a deque because its elements stay in place when more are added at the end,
// and strokes hold pointers to them.
struct RendererTest : testing::Test {
    ScratchFolder assets;
    std::deque<Picture> pictures;
    SoftwareCanvas canvas{800, 480};
    ReadPicture read = [this](const std::string& file) { return assets.read(file); };
    std::optional<Renderer> renderer;

    RendererTest() {
        std::filesystem::create_directory_symlink(FONT_FOLDER, assets / "fonts");
        renderer.emplace(canvas, assets.path(), read);
    }

    /// 40 pixels square, in columns of the two colours.
    const Picture* picture(Rect area, Pixel even, Pixel odd) {
        Image image(40, 40);
        // The rows are filled as one run of 1,600 pixels. The width is even, so an index has the
        // parity of its column and the colours form columns.
        for (int i = 0; i < 40 * 40; ++i) image.row(0)[i] = i % 2 == 0 ? even : odd;
        const std::string file = std::to_string(pictures.size()) + ".png";
        savePng(image, assets / file);
        return &pictures.emplace_back(Picture{.file = file,
                                              .pixelWidth = 40,
                                              .pixelHeight = 40,
                                              .opaque = true,
                                              .area = area,
                                              .solidArea = area,
                                              .mask = {1, 1, {1}}});
    }
    const Picture* square(Pixel colour) { return picture({0, 0, 40, 40}, colour, colour); }

    // The mask drops the top byte, so only red, green and blue are compared.
    Pixel at(int x, int y) const { return canvas.image().row(y)[x] & white; }

    /// The rectangle around all that is not black.
    Rect ink() const {
        // Stays empty if the whole canvas is black, as the check of an empty text entry expects.
        Rect result;
        for (int i = 0; i < 800 * 480; ++i) {
            const int y = i / 800;
            if (at(i % 800, y) != black) result = result.united({1.0 * (i % 800), 1.0 * y, 1, 1});
        }
        return result;
    }
};

TEST_F(RendererTest, PlacesBlendsAndClips) {
    renderer->draw({
        {.picture = square(red), .matrix = Matrix::translation({-10, -10})},
        {.picture = square(blue), .matrix = Matrix::translation({20, 20}), .alpha = 0.5},
        {.picture = square(red), .matrix = Pose{.x = 200, .y = 100, .rotation = 45}.matrix()},
        {.picture = square(blue), .matrix = Pose{.x = 400, .scaleX = -2}.matrix()},
        {.picture = square(red),
         .matrix = Matrix::translation({500, 0}),
         .region = {{500, 0, 10, 10}, {520, 0, 99, 10}}},
        {.picture = square(red), .glow = Glow{.colour = blue}, .matrix = Matrix::translation({600, 100})},
    });
    // The red square at -10 ends at 30, and half-transparent blue over it gives 0x80007F at (25,
    // 25). The square turned by 45 degrees hangs from its corner at (200, 100), so (200, 128) is
    // near its centre and (225, 105) beside it. Scaled by -2, a square reaches from 400 back to
    // 320. The two regions leave 510 to 519 bare. A glow shows blue in place of its red picture.
    const struct {
        int x, y;
        Pixel colour;
    } expected[] = {{0, 0, red},       {30, 0, black}, {25, 25, 0x80007F}, {200, 128, red},
                    {225, 105, black}, {320, 5, blue}, {400, 5, black},    {509, 9, red},
                    {510, 9, black},   {539, 9, red},  {505, 10, black},   {620, 120, blue},
                    {590, 120, black}};
    for (const auto& [x, y, colour] : expected) EXPECT_EQ(at(x, y), colour) << x << ", " << y;
    EXPECT_NE(at(597, 120), black) << "the glow reaches beyond its picture";
}

TEST_F(RendererTest, FineDetailDoesNotSparkleWhenShownSmall) {
    // At 0.3 the picture is 12 pixels wide, so a screen pixel covers more than three columns.
    // Their average is about 128, while picking single columns would give a mix of 0 and 255.
    for (const double rotation : {0, 20}) {
        renderer->draw({{.picture = picture({-20, -20, 40, 40}, black, white),
                         .matrix = Pose{100.3, 100, 0.3, 0.3, rotation}.matrix()}});
        for (int x = 97; x < 104; ++x) EXPECT_NEAR(at(x, 100) & 255, 128, 2) << x;
    }
}

/// The game's frames never wait for a picture's smaller copies: they draw from a larger one, and again once
/// theirs are made.
TEST_F(RendererTest, AShownFrameDrawsWhatIsSmallFromALargerCopyUntilItsOwnIsMade) {
    struct : Art {
        Symbol symbol;
        const Symbol* find(std::string_view /*fullName*/) override { return &symbol; }
    } art;
    // Large enough for its halves to be made beside the frame, in fine columns.
    Image image(400, 400);
    for (int i = 0; i < 400 * 400; ++i) image.row(0)[i] = i % 2 == 0 ? black : white;
    savePng(image, assets / "fine.png");
    const Picture& fine = pictures.emplace_back(Picture{.file = "fine.png",
                                                        .pixelWidth = 400,
                                                        .pixelHeight = 400,
                                                        .opaque = true,
                                                        .area = {-20, -20, 40, 40},
                                                        .solidArea = {-20, -20, 40, 40},
                                                        .mask = {1, 1, {1}}});
    art.symbol.placements.push_back({.picture = &fine, .pose = {.x = 100, .y = 100}});
    FailureLog log;
    Stage stage(art, log, 1);
    stage.root().add("level/level");
    // Shows the stage every 10 milliseconds until the outcome is `wanted`, and gives up after
    // 1,000 tries, ten seconds or more.
    const auto shownUntil = [&](Renderer::Outcome wanted) {
        for (int i = 0; i < 1000; ++i) {
            if (renderer->show(stage) == wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };

    ASSERT_TRUE(shownUntil(Renderer::Outcome::drawn));
    // Still true here, as the picture's 400 pixels are shown on 40 and its smaller copies are not
    // yet in use.
    EXPECT_TRUE(renderer->sharpening());
    ASSERT_TRUE(shownUntil(Renderer::Outcome::drawn)) << "drawn again though nothing moved";
    EXPECT_FALSE(renderer->sharpening());
    EXPECT_EQ(renderer->show(stage), Renderer::Outcome::unchanged);

    SoftwareCanvas waited(800, 480);
    Renderer(waited, assets.path(), read).draw(stage.draw());
    // `row(480)` is one past the last row and serves as the end, so the whole canvas is compared.
    EXPECT_TRUE(std::equal(waited.image().row(0), waited.image().row(480), canvas.image().row(0)));
}

TEST_F(RendererTest, RedrawingOnlyTheChangesGivesTheSamePicture) {
    const TextField field{.size = 30, .colour = white};
    const Stroke backdrop{.picture = picture(stageArea, red, blue)};
    const Stroke text{.text = DrawnText{"Key", &field}, .matrix = Matrix::translation({90, 120})};
    const Stroke item{
        .picture = square(white), .matrix = Pose{100, 100, 1.3, 1.3, 30}.matrix(), .alpha = 0.7};
    Stroke moved = item;
    moved.matrix.tx += 33.3;
    Stroke glow = item;
    glow.glow = Glow{};

    // Each drawing goes onto what the one before left: the item moves, returns with a glow beneath
    // it, changes places with the text, then text, backdrop and item go in turn. Whatever a redraw
    // failed to repaint would differ from the fresh canvas.
    for (const Drawing& drawing : std::vector<Drawing>{{backdrop, item, text},
                                                       {backdrop, moved, text},
                                                       {backdrop, glow, item, text},
                                                       {backdrop, text, item},
                                                       {backdrop, item},
                                                       {item},
                                                       {}}) {
        EXPECT_TRUE(renderer->draw(drawing));
        EXPECT_FALSE(renderer->draw(drawing));
        SoftwareCanvas fresh(800, 480);
        Renderer(fresh, assets.path(), read).draw(drawing);
        EXPECT_TRUE(std::equal(fresh.image().row(0), fresh.image().row(480), canvas.image().row(0)));
    }
}

TEST_F(RendererTest, AlignsTextAndShowsTheEndOfALongEntry) {
    const auto inkOf = [&](const DrawnText& text) {
        renderer->draw({{.text = text, .matrix = Matrix::translation({400, 100})}});
        return ink();
    };
    const TextField centred{.size = 20, .colour = white, .align = Align::centre};
    const Rect word = inkOf({"HIGH", &centred});
    EXPECT_NEAR(word.centre().x, 400, 1.5);
    EXPECT_NEAR(word.bottom(), 100, 1);

    const TextField entry{.size = 20, .colour = white, .width = 100};
    EXPECT_TRUE(inkOf({"", &entry}).empty());
    EXPECT_NEAR(inkOf({"", &entry, true}).x, 400, 2);
    // The entry is wider than its field, so its end sits at the right edge, 400 + 100 = 500, and
    // the tall letters at its start are cut off.
    const Rect end = inkOf({"HHH" + std::string(50, '.'), &entry});
    EXPECT_NEAR(end.right(), 500, 5);
    EXPECT_LT(end.height, 6) << "only the dots are left";
}

TEST_F(RendererTest, ADamagedPictureIsNamedButOnlyOnceItCanBeSeen) {
    const Stroke damaged{.picture = square(red)};
    assets.write(damaged.picture->file, "RIFF");
    renderer->expect({{damaged.picture, 1}});
    // An opaque picture over the whole stage hides the damaged one here, and the next drawing puts
    // it at 1000, beyond the canvas's 800. Neither may throw, though the picture was already
    // announced through `expect`.
    renderer->draw({damaged, {.picture = picture(stageArea, blue, blue)}});
    renderer->draw({{.picture = damaged.picture, .matrix = Matrix::translation({1000, 0})}});
    EXPECT_THAT([&] { renderer->draw({damaged}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(damaged.picture->file)));
}

/// Whatever a decoder meets, on its own thread or the caller's, the picture is failed, named, and waited for
/// no longer.
TEST_F(RendererTest, APictureWhoseDecoderMeetsAnythingIsFailedAndNamed) {
    const Picture* odd = square(red);
    const Picture* fine = square(blue);
    PictureCache cache(
        [&](const std::string& file) {
            // An int is no `std::exception`, so a handler for those alone would let it pass, and
            // escaping from a thread it would end the program.
            if (file == odd->file) throw 7;
            return read(file);
        },
        2 * Image(40, 40).bytes());
    const auto named = testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(odd->file));
    EXPECT_THAT([&] { cache.get(*odd); }, named);
    cache.expect({{odd, 1}, {fine, 1}});
    EXPECT_EQ(cache.get(*fine)->width(), 40);
    EXPECT_THAT([&] { cache.get(*odd); }, named);
}

TEST_F(RendererTest, TheCacheDropsWhatWasUsedLongestAgoButNothingOfTheCurrentFrame) {
    PictureCache cache(read, 2 * Image(40, 40).bytes());
    // `need` names the whole frame before its first picture is fetched. The weak pointers tell
    // whether the cache let an image go, without keeping it alive themselves.
    const auto show = [&](const std::vector<const Picture*>& frame) {
        cache.need(frame);
        std::vector<std::weak_ptr<const Image>> images;
        images.reserve(frame.size());
        for (const Picture* shown : frame) images.push_back(cache.get(*shown));
        return images;
    };
    const Picture* favourite = square(red);
    const auto kept = show({favourite});
    const auto dropped = show({square(blue)});
    // The budget holds two pictures. The favourite was loaded first but is used again here, so
    // white takes the place of blue.
    show({favourite, square(white)});
    EXPECT_FALSE(kept[0].expired());
    EXPECT_TRUE(dropped[0].expired());
    // Three pictures exceed the budget of two, but they belong to one frame and stay.
    for (const auto& image : show({square(red), square(red), square(red)})) EXPECT_FALSE(image.expired());
}

TEST_F(RendererTest, APictureCountsWithinTheBudgetFromTheMomentADecoderTakesItUp) {
    const Picture* ahead = square(white);
    std::promise<void> started;
    std::promise<void> finish;
    // The reader stops at `ahead` until `finish` is set, which holds the decoder at a known point.
    // A promise can be set only once, so `ahead` must be read only once. Both promises are
    // declared before the cache and so outlive it.
    PictureCache cache(
        [&, finished = finish.get_future().share()](const std::string& file) {
            if (file == ahead->file) {
                started.set_value();
                finished.wait();
            }
            return read(file);
        },
        2 * Image(40, 40).bytes());
    std::vector<std::weak_ptr<const Image>> shown;
    for (const Picture* picture : {square(red), square(blue)}) {
        cache.need({picture});
        shown.push_back(cache.get(*picture));
    }
    cache.need({});
    cache.expect({{ahead, 1}});
    started.get_future().wait();
    EXPECT_TRUE(shown[0].expired()) << "room is made before the decoder holds the picture";
    EXPECT_FALSE(shown[1].expired());
    // This must come before `get`, which needs the picture that the reader is holding back.
    finish.set_value();
    EXPECT_EQ(cache.get(*ahead)->width(), 40);
    EXPECT_FALSE(shown[1].expired());
}

TEST_F(RendererTest, AFrameHeldBackSaysWhyItsPicturesWereMissing) {
    const auto large = [&] {
        const std::string file = std::to_string(pictures.size()) + ".png";
        savePng(Image(400, 400), assets / file);
        return &pictures.emplace_back(Picture{file, 400, 400});
    };
    const Picture* cut = large();
    const Picture* unknown = large();
    const Picture* small = square(red);
    // Room for the small picture only, however far down the list it comes.
    PictureCache cache(read, 0, Image(40, 40).bytes());
    // `cut` comes first but meets a common budget of 0, while `small` fits the budget for small
    // pictures. `unknown` is left out, which gives it the other cause below.
    cache.expect({{cut, 1}, {small, 1}});
    // Once this returns the small picture is loaded, so it cannot be among the late ones.
    cache.get(*small);

    EXPECT_FALSE(cache.need({small, cut, unknown}));
    ASSERT_EQ(cache.late().size(), 2);
    EXPECT_EQ(cache.late()[0].cause, LatePicture::Cause::overBudget);
    EXPECT_EQ(cache.late()[0].rank, 0);
    EXPECT_EQ(cache.late()[1].cause, LatePicture::Cause::unexpected);
    EXPECT_TRUE(cache.need({small}));
    EXPECT_TRUE(cache.late().empty());
}

}  // namespace
}  // namespace sevenlock
