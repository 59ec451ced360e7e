/*
 * Checks which pictures `withinBudgets` picks, and in what order, from a common budget and one for
 * small pictures. A table of cases runs over one fixed list of five pictures, changing only the
 * steps and the two budgets. Results are compared as pointers and in order, so the right pictures
 * in another sequence still fail.
 */
#include <gmock/gmock.h>

#include "platform/desktop/picture_cache.h"

namespace sevenlock {
namespace {

// A small picture takes 40,000 bytes, a large one 4,000,000.
Picture small(std::string file) {
    return {std::move(file), 100, 100};
}
Picture large(std::string file) {
    return {std::move(file), 1000, 1000};
}

struct Case {
    const char* what;
    std::vector<int> steps;  ///< Of the pictures of `pictures`, in order.
    std::size_t budget;
    std::size_t smallBudget;
    std::vector<int> chosen;  ///< Places in `pictures`.
};

TEST(PictureBudget, WhatFewerStepsLeadToComesFirstAndSmallPicturesBorrowOnlyWhatIsLeft) {
    // Two small pictures, a room's backdrop, another small one and a further backdrop.
    const std::vector<Picture> pictures{small("a"), small("b"), large("room"), small("c"), large("far")};
    // In the second case "a" fills the small budget, "room" takes 4,000,000 of the common
    // 4,040,000, and "b" borrows the 40,000 left, so it comes after "room". In the third, "b" is
    // nearer than "room" and borrows first, which leaves 3,960,000: too few for "room", enough for
    // "c".
    const Case cases[] = {
        {"a small picture that finds no room in its own budget leaves the common one to a large picture as "
         "near",
         {1, 1, 1, 1, 2},
         4'000'000,
         40'000,
         {0, 2}},
        {"it takes what the large pictures as near leave", {1, 1, 1, 1, 2}, 4'040'000, 40'000, {0, 2, 1}},
        {"a nearer small picture goes before a further large one",
         {1, 1, 2, 2, 2},
         4'000'000,
         40'000,
         {0, 1, 3}},
        {"a one-step backdrop is never pushed out by a two-step one",
         {1, 1, 1, 1, 2},
         4'000'000,
         120'000,
         {0, 1, 2, 3}},
        {"nothing fits an empty budget", {1, 1, 1, 1, 2}, 0, 0, {}},
    };
    for (const Case& test : cases) {
        std::vector<Likely> likely;
        for (std::size_t i = 0; i < pictures.size(); ++i) likely.push_back({&pictures[i], test.steps[i]});
        std::vector<const Picture*> expected;
        for (const int place : test.chosen) expected.push_back(&pictures[place]);
        EXPECT_THAT(withinBudgets(likely, test.budget, test.smallBudget), testing::ElementsAreArray(expected))
            << test.what;
    }
}

TEST(PictureBudget, EqualPicturesShareTheirFileAndItsBytes) {
    const Picture room = large("room");
    const Picture same = large("room");
    const Picture other = large("other");
    // The budget holds exactly two large pictures, so `other` fits only if `same` costs nothing.
    EXPECT_THAT(withinBudgets({{&room, 1}, {&same, 1}, {&other, 2}}, 8'000'000, 0),
                testing::ElementsAre(&room, &other));
}

}  // namespace
}  // namespace sevenlock
