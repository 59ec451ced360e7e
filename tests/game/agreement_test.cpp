// A close-up that changes the game changes the room where its hotspot lies.

#include <gmock/gmock.h>

#include "playtest/agreement.h"
#include "playtest/guide.h"

namespace sevenlock {
namespace {

using testing::IsEmpty;

// Both areas start at the origin, so the translation given to at() is the picture's top left
// corner on the stage. The lid at (200, 200) covers 200 to 300 across and 200 to 260 down.
const Picture lid{.file = "lid", .area = {0, 0, 100, 60}};
const Picture shelf{.file = "shelf", .area = {0, 0, 300, 40}};

// The stroke keeps the picture's address, so the picture must outlive every drawing made from it;
// lid and shelf do, being constants of the whole file.
Stroke at(const Picture& picture, double x, double y) {
    return {.picture = &picture, .matrix = Matrix::translation({x, y})};
}

/// The lid of a chest at (200, 200), the shelf far above it.
const Drawing room{at(shelf, 100, 20), at(lid, 200, 200)};
// Given as left, top, width and height: 190 to 310 across and 190 to 290 down. The lid lies wholly
// inside, and the shelf, which ends at 60 down, stays clear of it.
const Rect chest{190, 190, 120, 100};

// Each case alters the drawing in one respect. Moving the shelf by 10 changes it only between 20
// and 70 down, outside the chest's area, so the two looks still count as the same.
TEST(Agreement, SeeTheChangesThatMeetTheHotspotsAreaAndNoOthers) {
    struct Case {
        const char* what;
        Drawing after;
        bool same;
    };
    Stroke faded = at(lid, 200, 200);
    faded.alpha = 0.5;
    Stroke glowing = at(lid, 200, 200);
    glowing.glow = Glow{};
    Stroke clippedAway = at(lid, 200, 200);
    // The region leaves only the square from 0 to 100 each way, which the lid at (200, 200) does
    // not reach.
    clippedAway.region = {{0, 0, 100, 100}};
    const Case cases[] = {
        {"nothing changed", room, true},
        {"only the shelf moved", {at(shelf, 100, 30), at(lid, 200, 200)}, true},
        {"the lid lifted", {at(shelf, 100, 20), at(lid, 200, 150)}, false},
        {"the lid faded", {at(shelf, 100, 20), faded}, false},
        {"the lid is gone", {at(shelf, 100, 20)}, false},
        {"something lies on the lid", {at(shelf, 100, 20), at(lid, 200, 200), at(shelf, 150, 230)}, false},
        // Drawn only far from the chest, the lid no longer shows there.
        {"the lid is clipped away", {at(shelf, 100, 20), clippedAway}, false},
        {"a glow lights the lid", {at(shelf, 100, 20), at(lid, 200, 200), glowing}, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(looksTheSameWithin(room, each.after, chest), each.same) << each.what;
    }
}

// The calls follow one visit to a close-up: pressed() keeps the hotspot and the look before,
// settledOpen() marks the close-up as open, and closed() compares that look with the new one. A
// finding needs a changed field, the same room and an unchanged picture around the hotspot.
TEST(Agreement, FindACloseUpThatChangedTheGameAndLeftTheRoomAsItWas) {
    const RoomLook before{"main", {{"open8", false}}, room};
    const RoomLook opened{"main", {{"open8", true}}, room};
    struct Case {
        const char* what;
        RoomLook after;
        bool found;
    };
    const Case cases[] = {
        {"the chest opened, the room shows it shut", opened, true},
        {"nothing was done", before, false},
        {"the room shows the lid lifted",
         {"main", {{"open8", true}}, {at(shelf, 100, 20), at(lid, 200, 140)}},
         false},
        {"the close-up led to another room", {"f1", {{"open8", true}}, room}, false},
    };
    for (const Case& each : cases) {
        AgreementCheck check;
        check.pressed({"dor.d4", chest}, before);
        check.settledOpen();
        ASSERT_TRUE(check.closing()) << each.what;
        const auto found = check.closed(each.after);
        EXPECT_EQ(found.has_value(), each.found) << each.what;
        if (found) {
            EXPECT_EQ(found->path, "dor.d4");
        }
        // Closing ends the visit whether or not it gave a finding, so the next press starts
        // afresh.
        EXPECT_FALSE(check.closing());
    }

    // A press that opened nothing, or a page shown meanwhile, is not followed.
    AgreementCheck check;
    check.pressed({"dor.d4", chest}, before);
    EXPECT_FALSE(check.closing());
    check.settledOpen();
    check.forget();
    EXPECT_FALSE(check.closing());
}

// An allowance names the level, the room, the end of the hotspot's path, the word "stays" and a
// reason.
TEST(Agreement, ExcuseAHotspotOnlyInItsRoom) {
    const auto allowed =
        readAllowedAgreements("agreement.allowed", "2 f2 dor.d5 stays  A clue that is only read.\n");
    ASSERT_EQ(allowed.size(), 1U);
    EXPECT_TRUE(excuses(allowed[0], 2, {"f2", "red.dor3.dor.d5", ""}));
    EXPECT_FALSE(excuses(allowed[0], 2, {"main", "red.dor1.dor.d5", ""}));
    // The path's end is compared by whole names: "dor.dd5" ends in "d5", but not in "dor.d5".
    EXPECT_FALSE(excuses(allowed[0], 2, {"f2", "red.dor3.dor.dd5", ""}));
    EXPECT_FALSE(excuses(allowed[0], 3, {"f2", "red.dor3.dor.d5", ""}));
    EXPECT_THROW(readAllowedAgreements("agreement.allowed", "2 f2 dor.d5 same  A reason.\n"), PlayError);
    EXPECT_THROW(readAllowedAgreements("agreement.allowed", "2 f2 dor.d5 stays\n"), PlayError);
}

/// Every close-up of each walkthrough, and every hotspot that awaits a mend still found.
class WalkthroughAgreement : public testing::TestWithParam<int> {};

TEST_P(WalkthroughAgreement, EveryRoomAgreesWithTheCloseUpsThatChangedIt) {
    Player player({.checkAgreement = true});
    player.start(GetParam());
    player.finish();
    // Without this, a walkthrough that stopped early could pass with both lists empty.
    EXPECT_TRUE(player.onFinalPage());
    EXPECT_THAT(player.disagreements(), IsEmpty());
    EXPECT_THAT(player.unmetAwaits(GetParam()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkthroughAgreement, testing::ValuesIn(levelsWithWalkthroughs()));

}  // namespace
}  // namespace sevenlock
