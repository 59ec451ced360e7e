/*
 * Assembles the level from data: the table of holdings, the rooms with their arrows and hotspot
 * lists, and the contents bound to the document's clips. The base class receives the tables first,
 * and the constructor's body then fills the library through one function per room and one for the
 * item views. Both sides meet in the saved flags: a step sets a flag, and the table tells from it
 * which item is gained or used up.
 */
#include "levels/level2/level.h"

#include "levels/level2/rooms.h"

namespace sevenlock::level2 {
namespace {

// A clip that opens a web page when pressed.
class CreditLink : public Clip {
public:
    // The address is taken by value and moved in, so each link owns its text.
    CreditLink(Browser& browser, std::string address) : browser_(browser), address_(std::move(address)) {}

private:
    void onFrame(int /*frame*/) override {
        // The handler captures `this` and reads both members at the press, not when it is set up.
        onPress(*this, [this] { browser_.open(address_); });
    }

    // Held by reference, so the browser must outlive the link.
    Browser& browser_;
    std::string address_;
};

/// Each take of a single item, and what ends it.
const std::vector<Holding> takes{
    {Item::pipe, &Vars::pipe_taken, {&Vars::pipe_hitted}},
    {Item::ball, &Vars::boll_taken, {&Vars::boll_hitted}},
    {Item::envelope, &Vars::paper_taken, {&Vars::paper1_taken}},
    {Item::slide, &Vars::paper1_taken, {&Vars::paper_hitted}},
    {Item::lockedCase, &Vars::dts_taken, {&Vars::try_taken}},
    {Item::knife, &Vars::nife_taken, {&Vars::nife_hitted}},
    {Item::redRoller, &Vars::roll1_taken, {&Vars::roll1_hitted}},
    {Item::oilCan, &Vars::red_taken, {&Vars::rank16_hitted}},
    {Item::greenRoller, &Vars::roll2_taken, {&Vars::roll2_hitted}},
    {Item::blueRoller, &Vars::roll3_taken, {&Vars::roll3_hitted}},
    {Item::yellowRoller, &Vars::roll4_taken, {&Vars::roll4_hitted}},
    {Item::book, &Vars::book_taken, {&Vars::jet_hitted}},
    {Item::spanner, &Vars::try_taken, {&Vars::done2_hitted}},
    {Item::brassNut, &Vars::g1_taken, {&Vars::nut1_hitted}},
    {Item::steelNut, &Vars::g2_taken, {&Vars::nut2_hitted}},
    {Item::torch, &Vars::torch_taken, {&Vars::torch_hitted}},
    {Item::meter, &Vars::meter_taken, {&Vars::yellow_hitted}},
    {Item::redWire, &Vars::wire_taken, {&Vars::run_hitted}},
    {Item::blackWire, &Vars::wire1_taken, {&Vars::run1_hitted}},
    {Item::tablet, &Vars::tab_taken, {&Vars::tab_hitted}},
    {Item::card, &Vars::card_taken, {&Vars::puzzlesolved5}},
    {Item::hammer, &Vars::hammer_taken, {&Vars::hammer_hitted}},
    {Item::crank, &Vars::strong_taken, {&Vars::mix_hitted}},
};

}  // namespace

// `Item::count` equals the last item, the crank, which makes the total 23, and `takes` has one row
// for each. An item added to the enum therefore needs a row there too, and a view in bindItemViews
// if it is listed under `views`.
Level2::Level2(const LevelContext& context, Vars& vars, const std::string& soundCreditsPage)
    : HotspotLevel(context, vars,
                   {
                       .folder = "level2",
                       .total = Item::count,
                       .views = {{Item::envelope, 2}, {Item::lockedCase, 3}, {Item::card, 4}},
                       .holdings = takes,
                   },
                   {
                       .rooms =
                           {
                               {.label = "main", .right = "f1", .hotspots = &Vars::MArr1},
                               {.label = "f1", .left = "main", .right = "f2", .hotspots = &Vars::MArr2},
                               {.label = "f2", .left = "f1", .hotspots = &Vars::MArr3},
                           },
                       .moveDelay = 200ms,
                   }) {
    bindWorkbenchRoom(library);
    bindStudy(library);
    bindEngineRoom(library);
    bindItemViews(library);
    // `std::ref` hands on the browser itself, since CreditLink's constructor wants a reference and
    // not a copy.
    library.bind<CreditLink>("credit_link", std::ref(context.browser), soundCreditsPage);
}

}  // namespace sevenlock::level2
