/*
 * Checks how the stage delivers pointer and keyboard events: which clip a press reaches, in what
 * order handlers run, and how a drag or the focus ends. A test shows a symbol, hooks handlers that
 * write lines into a diary, sends events through the stage and compares the lines. Reading the
 * diary empties it, so each comparison covers what happened since the one before.
 */
#include "platform/stage_fixture.h"

namespace sevenlock {
namespace {

using Input = StageTest;

constexpr Rect square{0, 0, 100, 100};

TEST_F(Input, HandlersAreHookedOnceRunInOrderAndBubble) {
    Clip& panel = show({.placements = {clip("button", box(square))}});
    Clip& button = panel.child("button");
    // Hooked first but heard last: a click goes to the button, then to its parent, then to the
    // stage.
    panel.onStage(Event::click, note("stage click"));
    panel.onClick(panel, note("panel click"));
    // Hooks the same handlers twice, yet each may run once per event. On the same clip and event,
    // a handler made by note replaces the earlier one from note even if its text differs, and
    // takes over its place, so the third hooking below still runs before the second click.
    for (int twice = 0; twice < 2; ++twice) {
        panel.onClick(button, note("first click"));
        panel.onClick(button, Callback([&] { note("second click")(); }));
        panel.on(Event::release, button, note("release"));
        panel.onPress(button, note("press"));
    }
    panel.onClick(button, note("first click, hooked again"));

    tap({5, 5});
    EXPECT_EQ(diary(), (Lines{"press", "release", "first click, hooked again", "second click", "panel click",
                              "stage click"}));
}

TEST_F(Input, AClickNeedsBothEndsOnTheClipButTheStageTakesAny) {
    Clip& panel = show({.placements = {clip("left", box(square)), clip("right", box({100, 0, 100, 100}))}});
    for (const char* name : {"left", "right"}) panel.onClick(panel.child(name), note(name));
    panel.onStage(Event::click, note("stage"));

    stage.press({5, 5});
    stage.release({105, 5});
    tap({400, 400});
    EXPECT_EQ(diary(), (Lines{"stage", "stage"}));

    stage.press({5, 5});
    stage.cancelPress();
    stage.release({5, 5});
    EXPECT_EQ(diary(), Lines{});
}

/// A handler that hooks another again while the event is delivered: the newest of that other runs in its
/// turn.
TEST_F(Input, HookingAgainDuringTheEventRunsTheNewestHandlerInItsTurn) {
    Clip& panel = show({.placements = {clip("button", box(square))}});
    Clip& button = panel.child("button");
    // The old and the new handler both come from this one helper, so the later one replaces the
    // earlier instead of standing beside it. That is why a plain "second" is missing from the
    // diary.
    const auto second = [&](const std::string& line) { return Callback([&, line] { note(line)(); }); };
    panel.onClick(button, [&] {
        note("first")();
        panel.onClick(button, second("second, hooked again"));
    });
    panel.onClick(button, second("second"));

    tap({5, 5});
    tap({5, 5});
    EXPECT_EQ(diary(), (Lines{"first", "second, hooked again", "first", "second, hooked again"}));
}

/// However the press is lost (the window loses the focus, the app goes to the background), what follows the
/// pointer on the stage hears it let go, as if nowhere, so that no drag outlives it; no clip hears a click.
TEST_F(Input, ACancelledPressEndsTheDragOnTheStageWithoutAClick) {
    Clip& room = show({.placements = {clip("dial", box(square))}});
    Clip& dial = room.child("dial");
    room.onClick(dial, note("click"));
    room.on(Event::release, dial, note("dial release"));
    room.onPress(dial, [&] {
        room.onStage(Event::move, note("turn"));
        room.onStage(Event::release, [&] {
            note("let go")();
            room.unhookStage();
        });
    });

    // The one turn comes from the move to {8, 8}. The first cancel calls let go, which unhooks the
    // stage, so the second cancel and the move to {50, 50} write nothing. The dial release belongs
    // to the final release, which does lie on the dial.
    stage.press({5, 5});
    stage.move({8, 8});
    stage.cancelPress();
    stage.cancelPress();
    stage.move({50, 50});
    stage.release({5, 5});
    EXPECT_EQ(diary(), (Lines{"turn", "let go", "dial release"}));
}

TEST_F(Input, ADraggedClipIsUnderThePointerBeforeAnyHandlerRuns) {
    Clip& room = show({.placements = {clip("item", box({-5, -5, 10, 10}))}});
    Clip& item = room.child("item");
    room.moveTo({100, 0});
    room.onPress(item, note("item"));
    room.onStage(Event::move, [&] { note(numbered("at ", static_cast<int>(item.x())))(); });
    room.startDrag(item);

    // The item starts at the room's origin, 100 on the stage, and still takes the press at 300, as
    // the drag moves it first. At 350 its x within the room is 350 - 100 = 250, and after stopDrag
    // the move to {10, 10} leaves it there.
    stage.press({300, 200});
    stage.move({350, 200});
    room.stopDrag();
    stage.move({10, 10});
    EXPECT_EQ(diary(), (Lines{"item", "at 250", "at 250"}));
}

TEST_F(Input, APressGoesToTheTopmostShapeThatListensOrBlocks) {
    struct Case {
        const char* what;
        Symbol cover;
        std::function<void(Clip&)> prepare;
        Lines reached;
    };
    const auto listen = [&](Clip& cover) { cover.onPress(cover, note("cover")); };
    const auto listenAnd = [&](auto change, auto value) {
        return [=](Clip& cover) {
            listen(cover);
            (cover.*change)(value);
        };
    };
    const auto childListensInputOff = [&](Clip& cover) {
        listen(cover.child("inner"));
        cover.setInputEnabled(false);
    };
    // The tap comes at {10, 10}, with the cover above the floor. Alpha 0 still catches it, while
    // an invisible or zero-scaled cover lets it through; a blocking cover swallows it without a
    // listener, so the diary stays empty. The window starts at x 50, which leaves the tap outside.
    const std::vector<Case> cases{
        {"listening", box(square), listen, {"cover"}},
        {"plain art", box(square), [](Clip&) {}, {"floor"}},
        {"blocking", {.blocks = true, .placements = {picture(square)}}, [](Clip&) {}, {}},
        {"a hole in its pixels", box(square, 0b1110), listen, {"floor"}},
        {"invisible", box(square), listenAnd(&Clip::setVisible, false), {"floor"}},
        {"alpha 0", box(square), listenAnd(&Clip::setAlpha, 0.0), {"cover"}},
        {"scaled to nothing", box(square), listenAnd(&Clip::setScale, 0.0), {"floor"}},
        {"a hit area", {.hitArea = square}, listen, {"cover"}},
        {"input off", {.placements = {clip("inner", box(square))}}, childListensInputOff, {"floor"}},
        {"outside its window",
         {.window = Rect{50, 0, 50, 50}, .placements = {picture(square)}},
         listen,
         {"floor"}},
    };
    for (const Case& each : cases) {
        Clip& room = show({.placements = {clip("floor", box(square)), clip("cover", each.cover)}});
        room.onPress(room.child("floor"), note("floor"));
        each.prepare(room.child("cover"));
        tap({10, 10});
        EXPECT_EQ(diary(), each.reached) << each.what;
        room.remove();
    }
}

TEST_F(Input, AFieldHasTheKeyboardFromAPressUntilItIsLockedOrLeaves) {
    Clip& lock = show({.frames = 2,
                       .placements = {clip("word", {.textField = TextField{.width = 100}},
                                           {.last = 1, .pose = {.x = 50, .y = 50}})}});
    Clip& word = lock.child("word");
    lock.on(Event::change, word, [&] { note(word.text())(); });

    stage.type("unheard");
    tap({60, 45});
    // One backspace has to remove é as a whole, though it takes two bytes in UTF-8; dropping a
    // single byte would leave broken text.
    stage.type("né");
    stage.backspace();
    EXPECT_EQ(diary(), (Lines{"né", "n"}));
    EXPECT_TRUE(stage.draw().at(0).text.value().caret);

    word.setSelectable(false);
    tap({60, 45});
    EXPECT_EQ(stage.focused(), nullptr);

    word.setSelectable(true);
    word.focus();
    EXPECT_EQ(stage.focused(), &word);
    // The word is placed up to frame 1, so the step to frame 2 takes it off the stage, and the
    // focus must go with it.
    lock.nextFrame();
    EXPECT_EQ(stage.focused(), nullptr);
}

/// What a keyboard of the device's own goes by: the field once each event is over, and whether anything lies
/// over it, gate or no gate.
TEST_F(Input, TheDeviceHearsOfEachEventWhenItIsOverAndCanSeeWhatCoversAField) {
    Clip& lock = show({.frames = 2,
                       .placements = {clip("word", {.textField = TextField{.width = 100}},
                                           {.last = 1, .pose = {.x = 50, .y = 50}}),
                                      clip("cover", box(square), {.last = 2})}});
    stage.afterEachEvent([&] { note(stage.focused() != nullptr ? "focused" : "none")(); });
    // A tap is a press and a release, hence two lines. The nested handle calls that follow count
    // as one event, reported when the outer one is over, hence one line.
    tap({60, 45});
    EXPECT_EQ(diary(), (Lines{"focused", "focused"}));
    stage.handle([&] { stage.handle([&] { lock.nextFrame(); }); });
    EXPECT_EQ(diary(), (Lines{"none"}));

    Clip& cover = lock.child("cover");
    cover.show();
    lock.onPress(cover, [] {});
    lock.setInputEnabled(false);
    EXPECT_EQ(stage.hitAt({10, 10}), nullptr);
    EXPECT_EQ(stage.coverAt({10, 10}), &cover);
    cover.hide();
    EXPECT_EQ(stage.coverAt({10, 10}), nullptr);
}

}  // namespace
}  // namespace sevenlock
