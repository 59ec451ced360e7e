// Whatever takes a tap can be tapped: large enough, not hidden under another, clear of the controls.

#include <gmock/gmock.h>

#include "platform/stage_fixture.h"
#include "playtest/guide.h"
#include "playtest/targets.h"

namespace sevenlock {
namespace {

/// A scene of named things, some of which listen for presses, and the faults that the check finds in it.
class Targets : public StageTest {
protected:
    struct Thing {
        std::string name;
        Symbol symbol;
        Point at;
        bool listens = true;
    };
    using Found = std::vector<std::pair<std::string, std::string>>;

    /// Its things lie in a level, as a room's do, unless `inRoom` is false, as on the level's pages. A thing
    /// named "banner" lies outside it, on the stage, as the banner does.
    Found faultsIn(const std::vector<Thing>& things, bool inRoom = true) {
        Symbol levelSymbol;
        for (const Thing& thing : things) {
            if (thing.name == "banner") continue;
            levelSymbol.placements.push_back(
                clip(thing.name, thing.symbol, {.last = 99, .pose = {.x = thing.at.x, .y = thing.at.y}}));
        }
        Clip& level = show(std::move(levelSymbol));
        for (const Thing& thing : things) {
            if (thing.name == "banner") {
                Symbol banner = thing.symbol;
                banner.name = "banner";
                show(std::move(banner)).moveTo(thing.at);
            } else if (thing.listens) {
                level.onPress(level.child(thing.name), note(thing.name));
            }
        }
        Found found;
        for (const TargetFault& fault : TargetCheck().faults(stage, inRoom ? &level : nullptr, 2)) {
            found.emplace_back(fault.path.substr(fault.path.rfind('.') + 1), fault.rule);
        }
        return found;
    }
};

TEST_F(Targets, FindWhatAFingerCannotPressAsTheScreenPromises) {
    const Symbol square60 = box({0, 0, 60, 60});
    // A ring drawn around a button: by bounds it would hide the button, by its pixels it does not.
    const Symbol ring{.placements = {picture({0, 0, 120, 20}), picture({0, 100, 120, 20}),
                                     picture({0, 20, 20, 80}), picture({100, 20, 20, 80})}};
    const Symbol panel{.blocks = true, .placements = {picture({0, 0, 160, 160})}};
    const Symbol buttons = box({0, 0, 50, 50});
    struct Case {
        const char* what;
        std::vector<Thing> things;
        Found faults;
        bool inRoom = true;
    };
    const std::vector<Case> cases{
        {"a fingertip wide", {{"plant", square60, {300, 300}}}, {}},
        {"too narrow", {{"narrow", box({0, 0, 30, 60}), {600, 300}}}, {{"narrow", "small"}}},
        {"under a wider hit area",
         {{"casket", box({0, 0, 98, 98}), {391, 275}},
          {"key", {.hitArea = Rect{0, 0, 180, 150}}, {350, 226}}},
         {{"casket", "under"}}},
        {"inside a ring", {{"button", square60, {100, 300}}, {"ring", ring, {70, 270}}}, {}},
        {"out of play under a panel that takes nothing",
         {{"button", square60, {400, 200}}, {"panel", panel, {350, 150}, false}},
         {}},
        // Two panels leave a slot of 8 × 60 in reach, narrower than the cells that a first look skips.
        {"a sliver between panels that take nothing",
         {{"button", square60, {400, 200}},
          {"left", {.blocks = true, .placements = {picture({0, 0, 24, 160})}}, {380, 150}, false},
          {"right", panel, {412, 150}, false}},
         {{"button", "small"}}},
        {"on the host's buttons, which keep their own",
         {{"hm_btn", buttons, {5, 5}},
          {"walk_btn", buttons, {100, 5}},
          {"between", box({0, 0, 44, 44}), {50, 8}},
          {"lamp", square60, {130, 20}},
          {"clear", square60, {200, 100}}},
         {{"between", "controls"}, {"lamp", "controls"}}},
        {"on the strip and on the banner",
         {{"pannals", box({0, 0, 80, 480}), {720, 0}},
          {"banner", box({0, 0, 320, 32}), {200, 448}, false},
          {"shelf", square60, {680, 200}},
          {"rug", square60, {300, 400}}},
         {{"shelf", "controls"}, {"rug", "controls"}}},
        {"on the level's pages, where nothing is kept clear",
         {{"pannals", box({0, 0, 80, 480}), {720, 0}}, {"shelf", square60, {680, 200}}},
         {},
         false},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(faultsIn(each.things, each.inRoom), testing::UnorderedElementsAreArray(each.faults))
            << each.what;
        std::vector<Clip*> shown;
        stage.root().forEach([&](Clip& clip) {
            if (clip.parent() == &stage.root()) shown.push_back(&clip);
        });
        for (Clip* clip : shown) clip->remove();
    }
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
