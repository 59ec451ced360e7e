/*
 * Feeds the baker faulty drawings and checks the text of the failure it throws. The first test
 * gives every mistake a file of its own and bakes them all at once, so a baker that stopped at the
 * first one would fail it. The others check how a mistake inside a template is traced to its user,
 * and that an oversized picture is refused.
 */
#include "bake/art_fixture.h"

namespace sevenlock::bake {
namespace {

using testing::HasSubstr;
using Mistakes = ArtFixture;

TEST_F(Mistakes, AllAreReportedInOneRunWithFileAndLine) {
    // Each body goes into a root of 5 frames, hence the range 1-5. The files share one folder and
    // so its symbol names: a new row needs a `data-class` that no other row uses. A line number
    // points at the attribute itself where it stands below its tag.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<g><rect></g>", "2: bad XML"},
        {"<g x='1' x='2'/>", "2: bad XML"},
        {"<g\n\n data-nmae='a'/>", "4: unknown attribute data-nmae"},
        {"<filter id='f'>\n<feDropShadow/></filter>", "3: feDropShadow"},
        {"<style>rect { fill: red }</style>", "2: <style> is not supported"},
        {"<g data-symbol='kit/nothing'/>", "2: unknown symbol \"kit/nothing\""},
        {"<rect fill='url(#nothing)'/>", "2: unknown id #nothing"},
        {"<g id='a'/><g id='a'/><use href='#a'/>", "2: #a is defined both at"},
        {"<g id='a'><use href='#a'/></g>", "2: #a refers to itself"},
        {"<g data-on='end'/>", "2: unknown label \"end\""},
        {"<g data-on='2-6'/>", "2: frame 6 is out of range 1-5"},
        {"<g data-on='4-2'/>", "2: the frames 4-2 run backwards"},
        {"<g data-frames='2'><g data-keys='3: x=1'/></g>", "2: frame 3 is out of range 1-2"},
        {"<g data-frames='2' data-labels='end=3'/>", "2: frame 3 is out of range 1-2"},
        {"<g data-keys='1: z=1'/>", "2: unknown key property \"z\""},
        {"<g data-keys='1: x=1 wobble'/>", "2: unknown easing \"wobble\""},
        {"<g data-name='a' data-loop=''/>", "2: data-loop cannot stand without data-frames"},
        {"<g data-detail='2'><rect/></g>", "2: \"2\" is more detail than the picture has"},
        {"<g data-hit='0 0 5'/>", "2: \"0 0 5\" is not \"x y width height\""},
        {"<g data-class='twice'/><g data-class='twice'/>", "2: duplicate symbol \"twice\""},
        {"<g data-each='k: 1..2' data-class='odd'><rect x='{k}'/></g>", "2: symbol \"odd\" is pasted in two"},
        {"<g data-class='ring'>\n<g data-symbol='ring'/></g>", "3: symbol \"ring\" holds itself"},
        {"<g data-symbol='case0'><rect/></g>", "2: a data-symbol element must be empty"},
        {"<text><tspan data-on='1'/></text>", "2: a <text> cannot hold clips"},
        {"<text>{word}</text>", "2: nothing defines {word}"},
        {"<rect x='{1+}'/>", "2: cannot work out {1+}"},
    };
    // One of the rows refers to `case0` by this name.
    const auto nameOf = [](std::size_t index) { return "one/case" + std::to_string(index); };
    for (std::size_t i = 0; i < cases.size(); ++i) draw(nameOf(i), cases[i].first, "data-frames='5'");

    const std::string report = failureOf([&] { bakeArt(folders); });

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_THAT(report, HasSubstr(nameOf(i) + ".svg:" + cases[i].second));
    }
    // A failed bake leaves no output folder behind, not even for the parts that were sound.
    EXPECT_FALSE(std::filesystem::exists(folders.out));
}

TEST_F(Mistakes, OneInATemplateNamesTheFileThatUsedIt) {
    draw("kit/parts.defs", "<defs>\n<g id='part' data-on='9'/></defs>");
    draw("one/room", "<use href='#part'/>");
    EXPECT_THAT(failureOf([&] { bakeArt(folders); }),
                testing::ContainsRegex("parts.defs.svg:3: frame 9 .*used by .*one/room.svg"));
}

TEST_F(Mistakes, APictureThatNoTextureCouldHoldIsRefused) {
    // The key matters: without it the rect would be cut to the 200 by 100 view and bake. Kept
    // whole, at 2 pixels per unit, it would be 18000 pixels a side.
    draw("one/room", "<rect data-keys='1: x=0' width='9000' height='9000'/>");
    EXPECT_THAT(failureOf([&] { bakeArt(folders); }), HasSubstr("room.svg:2: this picture is too large"));
}

}  // namespace
}  // namespace sevenlock::bake
