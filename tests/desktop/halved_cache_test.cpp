/*
 * Checks that halved copies of an image are made once, kept within a byte budget and, for a caller
 * that may not wait, made while it goes on. The first test steps the cache through frames and
 * reads what it keeps from the byte count and a weak pointer. The second polls the count of
 * finished halves before it asks again.
 */
#include "platform/desktop/halved_cache.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace sevenlock {
namespace {

// Row `size` is one past the last, so the fill is one run and relies on rows lying without gaps.
SharedImage filled(Pixel colour, int size = 40) {
    auto image = std::make_shared<Image>(size, size);
    std::fill(image->row(0), image->row(size), colour);
    return image;
}

TEST(HalvedCache, KeepsWhatAFrameDrawsSmallWithinItsBudgetAndOnlyForItsOwnImage) {
    // 40 pixels halved once are 20, so the budget holds two of the three copies that the first
    // frame needs.
    const std::size_t half = Image(20, 20).bytes();
    HalvedCache cache(2 * half);
    const SharedImage red = filled(0xFFFF0000);
    const SharedImage blue = filled(0xFF0000FF);
    SharedImage green = filled(0xFF00FF00);

    cache.beginFrame();
    // Held weakly, as a shared pointer here would keep the copy alive and hide its eviction.
    const std::weak_ptr<const Image> redHalf = cache.get(red, 1);
    EXPECT_EQ(redHalf.lock()->width(), 20);
    EXPECT_EQ(redHalf.lock()->row(10)[10], 0xFFFF0000);
    EXPECT_EQ(cache.get(red, 1), redHalf.lock()) << "made once";
    // One frame may need more than the budget.
    cache.get(blue, 1);
    cache.get(green, 1);
    EXPECT_FALSE(redHalf.expired());
    EXPECT_EQ(cache.bytes(), 3 * half);

    cache.beginFrame();
    // Asked for again, green is newer than red, so red goes when the black image needs room.
    cache.get(green, 1);
    cache.get(filled(0xFF000000), 1);
    EXPECT_TRUE(redHalf.expired()) << "used longest ago";
    EXPECT_LE(cache.bytes(), 2 * half);

    // A picture decoded again, quite possibly at the same address, is halved anew.
    const Image* before = green.get();
    green.reset();
    const SharedImage white = filled(0xFFFFFFFF);
    cache.beginFrame();
    EXPECT_EQ(cache.get(white, 1)->row(0)[0], 0xFFFFFFFF)
        << (white.get() == before ? "at the same address" : "");
}

TEST(HalvedCache, AFrameThatMayNotWaitHasTheNearestCopyWhileTheLargeHalvesAreMadeBesideIt) {
    HalvedCache cache(2 * megabyte);
    const SharedImage red = filled(0xFFFF0000, 400);
    cache.beginFrame();
    EXPECT_EQ(cache.nearest(red, 3), red) << "no large image is halved on the caller's time";
    for (int i = 0; i < 1000 && cache.made() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(cache.made(), 1);

    // The half is small enough to be halved again at once.
    const SharedImage eighth = cache.nearest(red, 3);
    // Three halvings: 400, 200, 100, 50.
    EXPECT_EQ(eighth->width(), 50);
    EXPECT_EQ(eighth->row(25)[25], 0xFFFF0000);
    EXPECT_EQ(cache.get(red, 3), eighth) << "the same copies serve either way";
    EXPECT_EQ(cache.nearest(red, 1)->width(), 200);
    EXPECT_EQ(cache.made(), 1);
}

}  // namespace
}  // namespace sevenlock
