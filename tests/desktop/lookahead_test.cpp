#include "platform/desktop/lookahead.h"

#include <gmock/gmock.h>

#include "desktop/stage_fixture.h"

namespace sevenlock {
namespace {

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

    EXPECT_THAT(likelyPictures(stage.root(), {{.picture = &rooms[0]}}),
                testing::ElementsAre(&rooms[0], &rooms[1], &rooms[3], &closeUp, &rooms[2]));
}

}  // namespace
}  // namespace sevenlock
