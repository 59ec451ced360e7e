#include "app/app.h"
#include "levels/level1/toy1.h"
#include "levels/level2/toy8.h"
#include "levels/level3/toy9.h"
#include "levels/level4/toy10.h"
#include "levels/level5/toy11.h"
#include "levels/level6/toy12.h"
#include "levels/level7/toy14.h"

namespace sevenlock {

LevelTable levelTable(Storage& storage, const Settings& settings) {
    return {
        {1, levelEntry<level1::Toy1>("level1/level", storage)},
        {2, levelEntry<level2::Toy8>("level2/level", storage, settings.soundCreditsPage)},
        {3, levelEntry<level3::Toy9>("level3/level", storage)},
        {4, levelEntry<level4::Toy10>("level4/level", storage)},
        {5, levelEntry<level5::Toy11>("level5/level", storage)},
        {6, levelEntry<level6::Toy12>("level6/level", storage)},
        {7, levelEntry<level7::Toy14>("level7/level", storage)},
    };
}

}  // namespace sevenlock
