/*
 * Lists the seven levels by number for App's constructor, which uses this table unless its
 * Substitutes bring a function of their own.
 */
#include "app/app.h"
#include "levels/level1/level.h"
#include "levels/level2/level.h"
#include "levels/level3/level.h"
#include "levels/level4/level.h"
#include "levels/level5/level.h"
#include "levels/level6/level.h"
#include "levels/level7/level.h"

namespace sevenlock {

LevelTable levelTable(Storage& storage, const Settings& settings) {
    // Number, type and text of a row belong to the same level and change together. Level 2 alone
    // takes something from the settings.
    return {
        {1, levelEntry<level1::Level1>("level1/level", storage)},
        {2, levelEntry<level2::Level2>("level2/level", storage, settings.soundCreditsPage)},
        {3, levelEntry<level3::Level3>("level3/level", storage)},
        {4, levelEntry<level4::Level4>("level4/level", storage)},
        {5, levelEntry<level5::Level5>("level5/level", storage)},
        {6, levelEntry<level6::Level6>("level6/level", storage)},
        {7, levelEntry<level7::Level7>("level7/level", storage)},
    };
}

}  // namespace sevenlock
