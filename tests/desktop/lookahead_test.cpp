#include "platform/desktop/lookahead.h"

#include <gmock/gmock.h>

#include "desktop/stage_fixture.h"
#include "platform/library.h"

namespace sevenlock {
namespace {

/// How many steps away a list has a picture, or -1.
int stepsTo(const std::vector<Likely>& likely, const Picture& picture) {
    const auto found = std::ranges::find(likely, &picture, &Likely::picture);
    return found == likely.end() ? -1 : found->steps;
}

/// The pictures of a list, in its order.
std::vector<const Picture*> picturesOf(const std::vector<Likely>& likely) {
    std::vector<const Picture*> pictures;
    pictures.reserve(likely.size());
    for (const Likely& entry : likely) pictures.push_back(entry.picture);
    return pictures;
}

/// A clip whose class knows on which frame it comes, as a close-up knows from the steps that are done.
class Resting : public Clip {
public:
    struct Config {
        int frame;
    };
    explicit Resting(Config config) : config_(config) {}
    static int arrivalFrame(const Config& config, const Symbol& /*symbol*/, const Clip& /*where*/) {
        return config.frame;
    }

private:
    void onFrame(int frame) override {
        if (frame == 1) gotoAndStop(config_.frame);
    }
    Config config_;
};

/// A level with classes of its own.
class ClassedLevel : public Clip {
public:
    Library library{"level"};

private:
    const Library* ownLibrary() const override { return &library; }
};

struct LookaheadTest : StageFixture {
    Picture rooms[4];
    Picture closeUp{.pixelWidth = 1000, .pixelHeight = 1000};
    Picture opened{.pixelWidth = 1000, .pixelHeight = 1000};
    /// A close-up that opens over a few frames.
    Symbol box{.frames = 6,
               .placements = {{.picture = &closeUp, .last = 6}, {.picture = &opened, .first = 2, .last = 6}}};
    Symbol group{.frames = 0, .placements = {{.symbol = &box, .name = "dc", .first = 2, .last = 2}}};
    Symbol hotspot{.frames = 2, .placements = {{.symbol = &group, .last = 2}}};

    /// The level's timeline shows the first `count` rooms, ten frames each, the first of them on the stage.
    void placeRooms(int count) {
        symbol.frames = 10 * count;
        rooms[0].area = stageArea;
        for (int i = 0; i < count; ++i) {
            rooms[i].pixelWidth = 1600;
            rooms[i].pixelHeight = 960;
            symbol.placements.push_back({.picture = &rooms[i], .first = 10 * i + 1, .last = 10 * i + 10});
        }
    }
};

TEST_F(LookaheadTest, NamesTheRoomThenItsNeighboursThenItsCloseUpsThenWhatIsFurther) {
    placeRooms(4);
    symbol.placements.push_back({.symbol = &hotspot, .name = "d1", .last = 10});
    stage.root().add("level/level");

    EXPECT_THAT(picturesOf(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}})),
                testing::ElementsAre(&rooms[0], &rooms[1], &rooms[3], &closeUp, &rooms[2], &opened));
}

TEST_F(LookaheadTest, NamesWhatARunningTimelineComesToNextFirst) {
    placeRooms(2);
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

TEST_F(LookaheadTest, WhatAPressLeadsToIsOneStepAwayHoweverFarAlongTheTimeline) {
    placeRooms(4);
    symbol.placements.push_back({.symbol = &hotspot, .name = "d1", .last = 10});
    Clip& level = stage.root().add("level/level");
    Clip& door = level.child("d1");
    const auto stepsToFarRoom = [&] {
        return stepsTo(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}}), rooms[2]);
    };

    EXPECT_EQ(stepsToFarRoom(), 2);
    door.leadsTo(level, 21);
    EXPECT_EQ(stepsToFarRoom(), 1);
    // The stage counts the changes of the ways, for whoever asks for the list only when something may differ.
    const int changes = stage.wayChanges();
    door.leadsTo(level, 21);
    EXPECT_EQ(stage.wayChanges(), changes);
    door.hide();
    EXPECT_EQ(stepsToFarRoom(), 2);
    door.show();
    door.leadsTo(level, "no such label");
    EXPECT_EQ(stepsToFarRoom(), 2);
    EXPECT_EQ(stage.wayChanges(), changes + 1);

    door.leadsTo(box, 2);
    EXPECT_EQ(stepsTo(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}}), opened), 1)
        << "a timeline that no clip shows yet";
}

TEST_F(LookaheadTest, OfAsManyStepsWhatTheTimelineThatShowsTheMostComesToGoesFirst) {
    // A hotspot's close-up, named first, and the far room, to which an arrow after it leads: both a step
    // away.
    placeRooms(4);
    Symbol arrow{.hitArea = Rect{0, 0, 60, 60}};
    symbol.placements.push_back({.symbol = &hotspot, .name = "d1", .last = 10});
    symbol.placements.push_back({.symbol = &arrow, .name = "arrow", .last = 10});
    Clip& level = stage.root().add("level/level");
    level.child("arrow").leadsTo(level, 21);

    const auto likely = picturesOf(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}}));
    EXPECT_LT(std::ranges::find(likely, &rooms[2]), std::ranges::find(likely, &closeUp));
}

TEST_F(LookaheadTest, APressCutAwayByTheStripsWindowOrOffTheStageLeadsNowhere) {
    placeRooms(4);
    Symbol item{.hitArea = Rect{0, 0, 40, 40}};
    const Symbol content{.placements = {{.symbol = &item, .name = "it"}}};
    const Symbol strip{.window = Rect{0, 0, 200, 60},
                       .placements = {{.symbol = &content, .name = "content"}}};
    symbol.placements.push_back({.symbol = &strip, .name = "strip", .last = 40});
    Clip& level = stage.root().add("level/level");
    Clip& held = level.child("strip").child("content").child("it");
    held.leadsTo(level, 21);
    const auto stepsToFarRoom = [&] {
        return stepsTo(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}}), rooms[2]);
    };

    EXPECT_EQ(stepsToFarRoom(), 1);
    held.moveTo({300, 0});
    EXPECT_EQ(stepsToFarRoom(), 2) << "paged out of the window";
    level.child("strip").moveTo({-500, 0});
    held.moveTo({20, 0});
    EXPECT_EQ(stepsToFarRoom(), 2) << "off the stage";
}

TEST_F(LookaheadTest, ATimelineThatDeclaresItsWaysGoesBreadthFirstAlongThemAndNowhereElse) {
    // A title page on frame 1 and rooms on frames 2 to 4, in a line: 2 and 3, and 3 and 4, join.
    Picture title;
    symbol.frames = 4;
    symbol.placements = {{.picture = &title, .first = 1, .last = 1}};
    for (int i = 0; i < 3; ++i) {
        rooms[i].pixelWidth = 1600;
        rooms[i].pixelHeight = 960;
        symbol.placements.push_back({.picture = &rooms[i], .first = 2 + i, .last = 2 + i});
    }
    Clip& level = stage.root().add("level/level");
    level.gotoAndStop(2);
    const auto steps = [&] {
        const auto likely = Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}});
        return std::vector{stepsTo(likely, rooms[1]), stepsTo(likely, rooms[2]), stepsTo(likely, title)};
    };

    EXPECT_THAT(steps(), testing::ElementsAre(1, 2, 1)) << "without ways, a change a step";
    const int changes = stage.wayChanges();
    for (const auto& [from, to] : {std::pair(2, 3), {3, 2}, {3, 4}, {4, 3}}) level.wayFrom(from, level, to);
    level.wayFrom(2, level, 3);
    EXPECT_EQ(stage.wayChanges(), changes + 4) << "a way declared twice is one";
    EXPECT_THAT(steps(), testing::ElementsAre(1, 2, -1));
    level.clearWaysFrom();
    level.wayFrom(2, level, 4);
    EXPECT_THAT(steps(), testing::ElementsAre(-1, 1, -1)) << "declared afresh";
}

TEST_F(LookaheadTest, AHotspotLeadsToItsCloseUpUntilItIsRetired) {
    // A close-up clip shows its place in the room on frame 1 and is open on frame 2; its back button takes
    // it back. The hotspot over it opens it.
    Picture place;
    Symbol spot{.hitArea = Rect{0, 0, 60, 60}};
    const Symbol closing{
        .frames = 2,
        .placements = {{.picture = &place, .last = 1}, {.picture = &closeUp, .first = 2, .last = 2}}};
    symbol.placements = {
        {.picture = &rooms[0]}, {.symbol = &closing, .name = "m1"}, {.symbol = &spot, .name = "d1"}};
    Clip& level = stage.root().add("level/level");
    Clip& shown = level.child("m1");
    shown.wayFrom(2, shown, 1);
    const auto stepsToCloseUp = [&] {
        return stepsTo(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}}), closeUp);
    };

    EXPECT_EQ(stepsToCloseUp(), -1) << "it opens only by its ways";
    level.child("d1").leadsTo(shown, 2);
    EXPECT_EQ(stepsToCloseUp(), 1);
    level.child("d1").leadsNowhere();
    EXPECT_EQ(stepsToCloseUp(), -1) << "retired";

    shown.gotoAndStop(2);
    EXPECT_EQ(stepsTo(Lookahead().likelyPictures(stage.root(), {{.picture = &closeUp}}), place), 1);
}

TEST_F(LookaheadTest, AButtonOpensAHiddenDialogWhoseAnswerLeadsToTheMenu) {
    // Over the room, a dialog that asks on frame 2 and the menu, both hidden, and the button that opens the
    // dialog. The answer leaves for the menu.
    Picture question;
    Picture menu;
    Symbol button{.hitArea = Rect{0, 0, 60, 60}};
    const Symbol dialog{.frames = 2, .placements = {{.picture = &question, .first = 2, .last = 2}}};
    const Symbol slots{.frames = 1, .placements = {{.picture = &menu}}};
    symbol.placements = {{.picture = &rooms[0]},
                         {.symbol = &dialog, .name = "home"},
                         {.symbol = &slots, .name = "menu"},
                         {.symbol = &button, .name = "hm"}};
    Clip& level = stage.root().add("level/level");
    level.child("home").hide();
    level.child("menu").hide();
    const auto steps = [&] {
        const auto likely = Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}});
        return std::pair(stepsTo(likely, question), stepsTo(likely, menu));
    };

    EXPECT_EQ(steps(), std::pair(-1, 1)) << "what code may show again as it is";
    level.child("hm").leadsTo(level.child("home"), 2);
    level.child("home").wayFrom(2, level.child("menu"), 1);
    EXPECT_EQ(steps(), std::pair(1, 2));
}

TEST_F(LookaheadTest, WhatAClipInSightPlacesButDoesNotDrawComesNextAndWhatAHiddenOnePlacesAStepLater) {
    const Symbol mist{.placements = {{.picture = &closeUp}}};
    symbol.placements = {{.picture = &rooms[0]}, {.symbol = &mist, .name = "mist"}};
    Clip& clip = stage.root().add("level/level").child("mist");
    const auto stepsToCloseUp = [&] {
        return stepsTo(Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}}), closeUp);
    };

    // A close-up that grows in from nothing is drawn on the next frame.
    EXPECT_EQ(stepsToCloseUp(), 0);
    // A dialog, or what a close-up covers and hides while it is open, as a room's mist.
    clip.hide();
    EXPECT_EQ(stepsToCloseUp(), 1);
}

TEST_F(LookaheadTest, WhatAClipDrewIsForgottenWithTheClipThatCodeAddedAroundIt) {
    // A close-up on frame 2 of a hotspot, with a look of six large pictures that the code sets.
    Picture looks[6];
    Symbol look{.frames = 6};
    for (int i = 0; i < 6; ++i) {
        looks[i].pixelWidth = looks[i].pixelHeight = 1000;
        look.placements.push_back({.picture = &looks[i], .first = i + 1, .last = i + 1});
    }
    const Symbol door{.frames = 2, .placements = {{.symbol = &look, .name = "dc", .first = 2, .last = 2}}};
    symbol.placements = {{.picture = &rooms[0]}, {.symbol = &door, .name = "d1"}};
    Lookahead lookahead;
    const auto stepsToLook = [&] {
        return stepsTo(lookahead.likelyPictures(stage.root(), {{.picture = &rooms[0]}}), looks[4]);
    };
    Clip& level = stage.root().add("level/level");
    level.child("d1").gotoAndStop(2);
    level.child("d1").child("dc").gotoAndStop(5);
    lookahead.likelyPictures(stage.root(), {{.picture = &rooms[0]}, {.picture = &looks[4]}});
    level.child("d1").gotoAndStop(1);
    ASSERT_EQ(stepsToLook(), 1) << "as it was left";

    // The same placement in a level made afresh, as when the level is played again, starts as the art has it.
    level.remove();
    stage.root().add("level/level");
    EXPECT_EQ(stepsToLook(), 3);
}

TEST_F(LookaheadTest, TextInTheDrawingIsNoPictureToDecode) {
    placeRooms(2);
    stage.root().add("level/level");
    const Drawing drawing{{.text = DrawnText{}}, {.picture = &rooms[0]}, {.text = DrawnText{}}};

    const auto likely = Lookahead().likelyPictures(stage.root(), drawing);
    EXPECT_THAT(picturesOf(likely), testing::Not(testing::Contains(nullptr)));
    EXPECT_EQ(withinBudgets(likely, 100 * megabyte, 0).front(), &rooms[0]);
}

TEST_F(LookaheadTest, AFieldToTypeIntoBringsTheDevicesKeyboardAsNearAsItself) {
    // A view that opens over frame 2 on a field to type into, on frame 3, which is gone once it is solved.
    Picture board;
    Picture key;
    Picture pressedKey;
    const Symbol keyCap{.frames = 2,
                        .placements = {{.picture = &key}, {.picture = &pressedKey, .first = 2, .last = 2}}};
    const Symbol keyboard{.placements = {{.picture = &board}, {.symbol = &keyCap, .name = "key_a"}}};
    Symbol field{.frames = 0, .textField = TextField{.width = 200}};
    symbol.frames = 4;
    symbol.placements = {{.picture = &rooms[0], .last = 4},
                         {.picture = &closeUp, .first = 2, .last = 4},
                         {.picture = &opened, .first = 4, .last = 4},
                         {.symbol = &field, .name = "txt", .first = 3, .last = 3}};
    Clip& view = stage.root().add("level/level");
    const auto stepsToKeyboard = [&] {
        const auto likely = Lookahead().likelyPictures(stage.root(), {{.picture = &rooms[0]}});
        return std::vector{stepsTo(likely, board), stepsTo(likely, key), stepsTo(likely, pressedKey)};
    };
    using testing::Each;

    EXPECT_THAT(stepsToKeyboard(), Each(-1)) << "a device with keys of its own";
    stage.raisesForTyping(&keyboard);
    EXPECT_THAT(stepsToKeyboard(), Each(2));
    view.play();
    EXPECT_THAT(stepsToKeyboard(), Each(1)) << "as near as the field, on the way to it";
    view.gotoAndStop(3);
    EXPECT_THAT(stepsToKeyboard(), Each(0)) << "the field in sight, which may have the keyboard at once";
    view.hide();
    EXPECT_THAT(stepsToKeyboard(), Each(1));
    field.textField->width = 0;
    EXPECT_THAT(stepsToKeyboard(), Each(-1)) << "a field that only code writes";
}

TEST_F(LookaheadTest, ACloseUpComesBackAsItWasLeftAndAnyStateOfATileIsAsNearAsItsFirst) {
    // A close-up on frame 2 of a hotspot, with a tile of six states and a look of six large pictures, both of
    // which the code sets.
    Picture faces[6];
    Picture looks[6];
    Symbol tile{.frames = 6};
    Symbol look{.frames = 6};
    for (int i = 0; i < 6; ++i) {
        looks[i].pixelWidth = looks[i].pixelHeight = 1000;
        tile.placements.push_back({.picture = &faces[i], .first = i + 1, .last = i + 1});
        look.placements.push_back({.picture = &looks[i], .first = i + 1, .last = i + 1});
    }
    const Symbol content{.placements = {{.symbol = &tile, .name = "t1"}, {.symbol = &look, .name = "lk"}}};
    const Symbol door{.frames = 2, .placements = {{.symbol = &content, .name = "dc", .first = 2, .last = 2}}};
    symbol.placements = {{.picture = &rooms[0]}, {.symbol = &door, .name = "d1"}};
    Clip& hotspot = stage.root().add("level/level").child("d1");
    Lookahead lookahead;
    const Drawing room{{.picture = &rooms[0]}};

    auto likely = lookahead.likelyPictures(stage.root(), room);
    for (const Picture& face : faces) EXPECT_EQ(stepsTo(likely, face), 1);
    EXPECT_EQ(stepsTo(likely, looks[4]), 3);

    hotspot.gotoAndStop(2);
    hotspot.child("dc").child("lk").gotoAndStop(5);
    lookahead.likelyPictures(stage.root(), {{.picture = &rooms[0]}, {.picture = &looks[4]}});
    hotspot.gotoAndStop(1);
    likely = lookahead.likelyPictures(stage.root(), room);
    EXPECT_EQ(stepsTo(likely, looks[4]), 1);
    EXPECT_EQ(stepsTo(likely, looks[0]), 2);
}

TEST_F(LookaheadTest, ALampSeenUnlitComesBackLitAsNearAsUnlit) {
    placeRooms(2);
    Picture unlit;
    Picture lit;
    const Symbol lamp{
        .frames = 2,
        .placements = {{.picture = &unlit, .last = 1}, {.picture = &lit, .first = 2, .last = 2}}};
    symbol.placements.push_back({.symbol = &lamp, .name = "lp", .last = 10});
    Clip& level = stage.root().add("level/level");
    Lookahead lookahead;
    lookahead.likelyPictures(stage.root(), {{.picture = &rooms[0]}, {.picture = &unlit}});
    level.gotoAndStop(11);

    const auto likely = lookahead.likelyPictures(stage.root(), {{.picture = &rooms[1]}});
    EXPECT_EQ(stepsTo(likely, unlit), 1);
    EXPECT_EQ(stepsTo(likely, lit), 1);
}

TEST_F(LookaheadTest, ACloseUpComesOnTheFrameThatItsClassTellsAndSoDoesOneWithinARoom) {
    // A close-up on frame 2 of a hotspot, and a mirror of it in the next room, each with a large picture on
    // every frame, which their classes say they come to on frames 5 and 4.
    placeRooms(2);
    Picture looks[6];
    Picture stages[6];
    Symbol look{.name = "look", .frames = 6};
    Symbol mirror{.name = "mirror", .frames = 6};
    for (int i = 0; i < 6; ++i) {
        looks[i].pixelWidth = looks[i].pixelHeight = stages[i].pixelWidth = stages[i].pixelHeight = 1000;
        look.placements.push_back({.picture = &looks[i], .first = i + 1, .last = i + 1});
        mirror.placements.push_back({.picture = &stages[i], .first = i + 1, .last = i + 1});
    }
    const Symbol door{.frames = 2, .placements = {{.symbol = &look, .name = "dc", .first = 2, .last = 2}}};
    const Symbol nextRoom{.placements = {{.symbol = &mirror, .name = "mr"}}};
    symbol.placements.push_back({.symbol = &door, .name = "d1", .last = 10});
    symbol.placements.push_back({.symbol = &nextRoom, .name = "rm", .first = 11, .last = 20});
    auto classed = std::make_unique<ClassedLevel>();
    Library& library = classed->library;
    Clip& level = stage.root().add("level/level", std::move(classed));
    Lookahead lookahead;
    const auto likely = [&] { return lookahead.likelyPictures(stage.root(), {{.picture = &rooms[0]}}); };

    EXPECT_GT(stepsTo(likely(), looks[4]), 2) << "a class that cannot tell comes on its first frame";
    EXPECT_GT(stepsTo(likely(), stages[3]), 2);
    library.bind<Resting>("look", {5});
    library.bind<Resting>("mirror", {4});
    EXPECT_EQ(stepsTo(likely(), looks[4]), 1);
    EXPECT_GT(stepsTo(likely(), looks[0]), 1);
    EXPECT_EQ(stepsTo(likely(), stages[3]), 1);

    // Seen once as it was then, it comes as its class says now, without a step more for what it was.
    level.child("d1").gotoAndStop(2);
    ASSERT_EQ(level.child("d1").child("dc").currentFrame(), 5);
    lookahead.likelyPictures(stage.root(), {{.picture = &rooms[0]}, {.picture = &looks[4]}});
    level.child("d1").gotoAndStop(1);
    library.bind<Resting>("look", {6});
    EXPECT_EQ(stepsTo(likely(), looks[5]), 1);
}

}  // namespace
}  // namespace sevenlock
