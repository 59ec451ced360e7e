// Whatever takes a tap can be tapped: large enough, not hidden under another, clear of the controls.

#include <gmock/gmock.h>

#include "platform/stage_fixture.h"
#include "playtest/guide.h"
#include "playtest/targets.h"

namespace sevenlock {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Targets : public StageTest {
protected:
    /// A clip that listens for presses.
    Clip& target(Symbol symbol, Point at) {
        Clip& clip = show(std::move(symbol));
        clip.moveTo(at);
        clip.onPress(clip, note("pressed"));
        return clip;
    }

    std::vector<std::pair<std::string, std::string>> faults(const Clip* room = nullptr) {
        std::vector<std::pair<std::string, std::string>> found;
        for (const TargetFault& fault : TargetCheck().faults(stage, room, 2)) {
            found.emplace_back(fault.path, fault.rule);
        }
        return found;
    }
};

TEST_F(Targets, FindTheSmallAndTheWhollyHiddenByWhatTakesThePress) {
    // A key whose hit area is wider than its drawing, over a casket that lies inside that area.
    const Clip& casket = target(box({0, 0, 98, 98}), {391, 275});
    target({.hitArea = Rect{0, 0, 180, 150}}, {350, 226});
    // A ring drawn around a button: by bounds it would hide the button, by its pixels it does not.
    target(box({0, 0, 60, 60}), {100, 300});
    target({.placements = {picture({0, 0, 120, 20}), picture({0, 100, 120, 20}), picture({0, 20, 20, 80}),
                           picture({100, 20, 20, 80})}},
           {70, 270});
    const Clip& narrow = target(box({0, 0, 30, 60}), {600, 300});
    // A button under a panel that takes nothing is out of play, not hidden.
    target(box({0, 0, 60, 60}), {600, 100});
    show({.blocks = true, .placements = {picture({560, 60, 160, 160})}});

    EXPECT_THAT(faults(), UnorderedElementsAre(std::pair{casket.path(), std::string("under")},
                                               std::pair{narrow.path(), std::string("small")}));
}

TEST_F(Targets, KeepTheRoomsOwnClearOfTheControlsButNotTheControlsThemselves) {
    const auto at = [](double x, double y) { return Placement{.last = 99, .pose = {.x = x, .y = y}}; };
    Clip& room = show({.placements = {clip("lamp", box({0, 0, 60, 60}), at(140, 20)),
                                      clip("plant", box({0, 0, 60, 60}), at(300, 300)),
                                      clip("hm_btn", box({0, 0, 50, 56}), at(5, 2)),
                                      clip("pannals", box({0, 0, 80, 480}), at(720, 0))}});
    for (const char* name : {"lamp", "plant", "hm_btn", "pannals"})
        room.onPress(room.child(name), note(name));

    EXPECT_THAT(faults(&room), ElementsAre(std::pair{room.child("lamp").path(), std::string("controls")}));
    // Off the room, as on the level's own pages, nothing is kept clear.
    EXPECT_THAT(faults(), ElementsAre());
}

/// Every settled moment of each walkthrough, from the title page to the final page.
class WalkthroughTargets : public testing::TestWithParam<int> {};

TEST_P(WalkthroughTargets, EverySettledMomentPassesTheCheck) {
    Player player({.checkTargets = true});
    player.start(GetParam());
    player.finish();
    EXPECT_TRUE(player.onFinalPage());
}

INSTANTIATE_TEST_SUITE_P(Levels, WalkthroughTargets, testing::ValuesIn(levelsWithWalkthroughs()));

}  // namespace
}  // namespace sevenlock
