#include "platform/desktop/lookahead.h"

#include <gmock/gmock.h>

#include "desktop/stage_fixture.h"

namespace sevenlock {
namespace {

/// The pictures of a list, in its order.
std::vector<const Picture*> picturesOf(const std::vector<Likely>& likely) {
    std::vector<const Picture*> pictures;
    for (const Likely& entry : likely) pictures.push_back(entry.picture);
    return pictures;
}

struct LookaheadTest : StageFixture {
    Picture rooms[4];
    Picture closeUp;
    Picture opened;
    Symbol box{.frames = 2,
               .placements = {{.picture = &closeUp, .last = 2}, {.picture = &opened, .first = 2, .last = 2}}};
    Symbol group{.frames = 0, .placements = {{.symbol = &box, .name = "dc", .first = 2, .last = 2}}};
    Symbol hotspot{.frames = 2, .placements = {{.symbol = &group, .last = 2}}};
};

TEST_F(LookaheadTest, NamesTheRoomThenItsNeighboursThenItsCloseUpsThenWhatIsFurther) {
    symbol.frames = 40;
    rooms[0].area = stageArea;
    for (int i = 0; i < 4; ++i) {
        symbol.placements.push_back({.picture = &rooms[i], .first = 10 * i + 1, .last = 10 * i + 10});
    }
    symbol.placements.push_back({.symbol = &hotspot, .name = "d1", .last = 10});
    stage.root().add("level/level");

    EXPECT_THAT(picturesOf(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}})),
                testing::ElementsAre(&rooms[0], &rooms[1], &rooms[3], &closeUp, &rooms[2], &opened));
}

TEST_F(LookaheadTest, NamesWhatARunningTimelineComesToNextFirst) {
    symbol.frames = 20;
    rooms[0].area = stageArea;
    for (int i = 0; i < 2; ++i) {
        symbol.placements.push_back({.picture = &rooms[i], .first = 10 * i + 1, .last = 10 * i + 10});
    }
    const Symbol reveal{.frames = 3,
                        .placements = {{.picture = &closeUp},
                                       {.picture = &opened, .first = 2, .last = 2},
                                       {.picture = &rooms[2], .first = 3, .last = 3}}};
    symbol.placements.push_back({.symbol = &reveal, .name = "lid", .last = 20});
    Clip& level = stage.root().add("level/level");
    level.child("lid").play();

    EXPECT_THAT(
        picturesOf(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}, {.picture = &closeUp}})),
        testing::ElementsAre(&rooms[0], &closeUp, &opened, &rooms[1], &rooms[2]));
}

}  // namespace
}  // namespace sevenlock
