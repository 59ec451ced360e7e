#include "app/app.h"
#include "levels/level2/toy8.h"

namespace sevenlock {

LevelTable levelTable(Storage& storage, const Settings& settings) {
    return {
        {2, levelEntry<level2::Toy8>("level2/level", storage, settings.soundCreditsPage)},
    };
}

}  // namespace sevenlock
