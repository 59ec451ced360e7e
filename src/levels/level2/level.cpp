#include "levels/level2/level.h"

#include "levels/level2/rooms.h"

namespace sevenlock::level2 {
namespace {

class CreditLink : public Clip {
public:
    CreditLink(Browser& browser, std::string address) : browser_(browser), address_(std::move(address)) {}

private:
    void onFrame(int /*frame*/) override {
        onPress(*this, [this] { browser_.open(address_); });
    }

    Browser& browser_;
    std::string address_;
};

}  // namespace

Level2::Level2(const LevelContext& context, Vars& vars, const std::string& soundCreditsPage)
    : HotspotLevel(context, vars,
                   {
                       .folder = "level2",
                       .total = Item::count,
                       .views = {{Item::envelope, 2}, {Item::lockedCase, 3}, {Item::card, 4}},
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
    library.bind<CreditLink>("credit_link", std::ref(context.browser), soundCreditsPage);
}

}  // namespace sevenlock::level2
