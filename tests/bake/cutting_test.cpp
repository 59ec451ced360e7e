/*
 * Bakes small SVG drawings and compares the timelines and pictures that come back with figures
 * worked out by hand. The `Cut` tests write their sources with `draw`, then read the result
 * through `baked`; the last test fills text from a `Scope` and touches no files. What `baked`
 * returns lives in `art`, which the next call replaces, so no reference may be kept from one bake
 * to the next.
 */
#include "bake/art_fixture.h"
#include "bake/bitmap.h"
#include "bake/scope.h"
#include "platform/picture_pack.h"

namespace sevenlock::bake {
namespace {

using testing::ElementsAre;

class Cut : public ArtFixture {
protected:
    /// Which of red, green and blue is strong in the middle of a picture, such as 0xff0000.
    std::uint32_t colourOf(const Placement& placement) const {
        const Bitmap bitmap = decodeWebp(PicturePack(folders.out).read(placement.picture->file));
        // Keeps the top bit of each channel and widens it to a full byte, so small shifts from
        // encoding do not matter: 0x00f310 gives 0x008000, then 0x000100, then 0x00ff00.
        return ((bitmap.pixels[bitmap.indexOf(bitmap.width / 2, bitmap.height / 2)] & 0x808080) >> 7) * 0xff;
    }
};

/// Such as "d1 2-3", with "picture" or "group" for what has no name.
std::vector<std::string> outline(const Symbol& symbol) {
    std::vector<std::string> lines;
    for (const Placement& child : symbol.placements) {
        const std::string unnamed = child.picture ? "picture" : "group";
        lines.push_back((child.name.empty() ? unnamed : child.name) + ' ' + std::to_string(child.first) +
                        '-' + std::to_string(child.last));
    }
    return lines;
}

TEST_F(Cut, AFileBecomesATimelineOfPicturesAndClips) {
    draw("kit/star", "<circle r='5'/>", "data-frames='4' data-loop='' data-rate='60' data-hit='0 0 9 9'");
    draw("one/lock", R"svg(
        <rect width='10' height='10'/><rect x='20' width='10' height='10'/>
        <rect data-on='1,2,4-5,end-' width='5' height='5'/>
        <rect data-on='3-' data-pivot='10 0' data-keys='3: r=0; end: r=90 y=-8 ease-out' width='5' height='5'/>
        <g transform='translate(100 10)'>
          <g data-name='pt1' data-on='end' data-hit='-3 -3 6 6' data-block='' data-hidden='' opacity='.5'
             transform='translate(1 2) rotate(30)'><rect data-on='9' width='5' height='5'/></g>
        </g>
        <g transform='scale(2)'><g data-name='s' data-symbol='kit/star' data-hit='1 1 2 2'/></g>
        <g fill='#102030' text-anchor='end'><text data-name='t' data-field='80' x='7' y='8'>A &amp; B</text></g>
        <rect data-on='1' width='5' height='5' fill='none'/>)svg",
         "data-frames='9' data-labels='end=8'");

    const Symbol& lock = baked("one/lock");
    // The two plain rects join into one picture. `1,2,4-5,end-` makes three runs, since 1 and 2
    // are neighbours and `end` is 8. The last rect has no fill and leaves no placement.
    ASSERT_THAT(outline(lock), ElementsAre("picture 1-9", "picture 1-2", "picture 4-5", "picture 8-9",
                                           "picture 3-9", "pt1 8-8", "group 1-9", "t 1-9"));
    EXPECT_EQ(lock.frameOf("end"), 8);

    const Placement& lid = lock.placements[4];
    // At frame 8 the origin has turned 90 degrees about the pivot (10, 0), which takes it to (10,
    // -10); the key's y of -8 then lifts it to (10, -18).
    EXPECT_EQ(lid.look(lid.pose, 8).matrix * Point(), (Point{10, -18}));
    EXPECT_EQ(lid.tracks[0].keys[1].easing, Easing::out);

    const Placement& item = lock.placements[5];
    // The unnamed group's translation is folded into the clip inside it: 100 + 1 and 10 + 2.
    EXPECT_THAT(item.pose, testing::FieldsAre(101, 12, 1, 1, 30, 0, 0.5));
    EXPECT_TRUE(item.hidden && item.symbol->blocks);
    EXPECT_EQ(item.symbol->frames, 0);
    EXPECT_EQ(item.symbol->hitArea, (Rect{-3, -3, 6, 6}));
    EXPECT_THAT(outline(*item.symbol), ElementsAre("picture 9-9"));

    // Unlike the translation above, the scale stays on an unnamed group, so the star lies one
    // level deeper.
    EXPECT_EQ(lock.placements[6].pose.scaleX, 2);
    const Symbol& star = *lock.placements[6].symbol->placements.at(0).symbol;
    EXPECT_TRUE(star.name == "star" && star.frames == 4 && star.loops && star.rate == 60);
    // A `data-hit` where a symbol is used counts for that use; the star's own file keeps its 9 by
    // 9 area.
    EXPECT_EQ(star.hitArea, (Rect{1, 1, 2, 2}));
    EXPECT_EQ(art->find("kit/star")->hitArea, (Rect{0, 0, 9, 9}));

    const Placement& field = lock.placements[7];
    EXPECT_EQ(field.pose.matrix(), Matrix::translation({7, 8}));
    // Colour and alignment come from the group around the text, and 16 is the size when none is
    // written.
    EXPECT_THAT(*field.symbol->textField, testing::FieldsAre("A & B", 16, 0x102030, Align::right, 80));
}

TEST_F(Cut, TemplatesArePastedWithTheirValuesAndTheNearestPalette) {
    draw("kit/parts.defs", R"svg(<defs>
        <linearGradient id='paint'><stop stop-color='#f00'/></linearGradient>
        <rect id='tile' width='{size}' height='9' fill='url(#paint)'/>
        <g id='dial' data-class='dial' data-frames='3' data-with='size: 10'><use href='#tile'/></g>
        <g id='lamp' data-name='{name}' data-with='name: '>
          <linearGradient id='own'><stop stop-color='{tint}'/></linearGradient>
          <rect width='9' height='9' fill='url(#own)'/>
        </g>
        <g id='never' data-class='never'/></defs>)svg");
    draw("one/palette.defs",
         "<defs><linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient></defs>");
    draw("one/room", R"svg(
        <defs><g data-class='spare'/><linearGradient id='own'/></defs>
        <use href='#dial' data-each='k: 2..1' data-name='d{k}' x='{k*30}' data-with='size: 20'/>
        <use href='#lamp' data-with='tint: #00f'/>
        <use href='#lamp' data-with='tint: #f0f; name: lit'/>)svg");

    const Symbol& room = baked("one/room");
    // `2..1` counts down, so d2 comes first, at 2 * 30 = 60. A lamp given no name is a plain
    // picture; the named one is a clip.
    ASSERT_THAT(outline(room), ElementsAre("d2 1-1", "d1 1-1", "picture 1-1", "lit 1-1"));
    // A pasted class belongs to the folder that uses it, and one standing in `<defs>` is baked
    // even if nothing places it.
    EXPECT_THAT(art->symbolsOf("one"), ElementsAre("one/dial", "one/room", "one/spare"));
    EXPECT_EQ(room.placements[0].pose.x, 60);
    EXPECT_EQ(room.placements[1].symbol, art->find("one/dial"));

    const Placement& tile = art->find("one/dial")->placements.at(0);
    EXPECT_EQ(tile.picture->solidArea.width, 20);
    // The tile comes from `kit`, where `paint` is red, but the palette in the folder of the room
    // wins.
    EXPECT_EQ(colourOf(tile), 0x00ff00U);
    EXPECT_EQ(colourOf(room.placements[2]), 0x0000ffU);
    // Each paste has its own copy of the gradient `own`, so the two tints do not mix, nor does the
    // room's empty `own` replace them.
    EXPECT_EQ(colourOf(room.placements[3].symbol->placements.at(0)), 0xff00ffU);
}

TEST_F(Cut, PicturesAreCutToTheViewOnlyWhereNothingCanShowTheRest) {
    const std::string defs = R"svg(
        <filter id='blur' x='-2' y='-2' width='5' height='5'><feGaussianBlur stdDeviation='3'/></filter>
        <clipPath id='bars'><g data-each='k: 0..1' transform='translate({k*20})'><rect width='5' height='5'/></g>
        </clipPath>)svg";
    // Each row gives a body, its solid area in its own units, and its pixels per unit, which are 2
    // unless scale or detail changes them. Named or keyed clips may reach past the view, as
    // `parked` does; `near` is cut to 200 / 10 by 100 / 10, at 2 * 10. Nested details multiply: 2
    // * .5 * .5 = .5. The bars end at x = 25, which is 23 inside a clip moved by 2.
    const std::vector<std::tuple<std::string, Rect, double>> cases{
        {"<rect x='190' width='50' height='10'/>", {190, 0, 10, 10}, 2},
        {"<rect data-name='parked' x='1000' width='300' height='10'/>", {1000, 0, 300, 10}, 2},
        {"<rect data-keys='1: x=0' x='-50' width='300' height='10'/>", {-50, 0, 300, 10}, 2},
        {"<rect data-name='near' transform='scale(10)' width='900' height='900'/>", {0, 0, 20, 10}, 20},
        {"<rect data-keys='1: s=3' width='10' height='10'/>", {0, 0, 10, 10}, 6},
        {"<rect width='50%' height='10'/>", {0, 0, 100, 10}, 2},
        {"<g data-detail='.25'><rect width='300' height='100'/></g>", {0, 0, 200, 100}, .5},
        {"<g data-detail='.5'><g data-detail='.5'><rect width='10' height='10'/></g></g>",
         {0, 0, 10, 10},
         .5},
        {"<g clip-path='url(#bars)'><rect data-name='a' transform='translate(2)' width='90' height='9'/></g>",
         {0, 0, 23, 5},
         2},
    };
    for (const auto& [body, solid, resolution] : cases) {
        SCOPED_TRACE(body);
        draw("one/room", defs + body);
        const Placement& child = baked("one/room").placements.at(0);
        const Picture& picture = child.picture ? *child.picture : *child.symbol->placements.at(0).picture;
        const auto near = [](double value) { return testing::DoubleNear(value, 1e-6); };
        EXPECT_THAT(picture.solidArea,
                    testing::FieldsAre(near(solid.x), near(solid.y), near(solid.width), near(solid.height)));
        EXPECT_THAT(picture.pixelWidth / picture.area.width, near(resolution));
    }

    draw("one/room", defs + R"svg(<rect x='-99' y='-99' width='999' height='999' filter='url(#blur)'/>
                                  <circle data-on='1' cx='50' cy='50' r='10' filter='url(#blur)'/>)svg");
    const Symbol& room = baked("one/room");
    const Picture& backdrop = *room.placements.at(0).picture;
    EXPECT_TRUE(backdrop.opaque);
    EXPECT_EQ(backdrop.area, (Rect{0, 0, 200, 100}));
    const Picture& glow = *room.placements.at(1).picture;
    EXPECT_GT(glow.area.width, 30);
    // The blur widens the area, but hits keep to the circle of radius 10: a point 8 from the
    // centre counts, while those 12 and about 11.3 away do not.
    EXPECT_TRUE(glow.covers({58, 50}));
    EXPECT_FALSE(glow.covers({62, 50}) || glow.covers({58, 58}));
}

TEST(Braces, AreFilledWithValuesAndArithmetic) {
    Scope outer;
    outer.define("k: 7; words: Pipe | | Ball; half: {k/2}");
    // The blank between the bars counts as an item, so index 2 is Ball, and `{word#}`, which
    // counts from 1, gives 3.
    const Scope scope = outer.each("word: {words}").at(2);
    // With k = 7, (7 - 1) % 4 * 90 = 180, and `//` rounds 3.5 down to 3. A remainder takes the
    // divisor's sign, so -1 % 3 is 2. Subtraction runs from the left: (1 - 2) + 14 = 13. Angles
    // are in degrees, and results are rounded for print, so .1 + .2 reads 0.3.
    for (const auto& [text, filled] : {std::pair("{word} {word#} {half}", "Ball 3 3.5"),
                                       {"{(k-1)%4*90} {k//2} {-1%3}", "180 3 2"},
                                       {"{ 1 - 2 - -k * 2 } {.1+.2}", "13 0.3"},
                                       {"{10*sin(30)} {cos(270)}", "5 0"}}) {
        EXPECT_EQ(scope.fill(text), filled);
    }
}

}  // namespace
}  // namespace sevenlock::bake
