#include "app/app.h"

namespace sevenlock {

LevelTable levelTable([[maybe_unused]] Storage& storage, [[maybe_unused]] const Settings& settings) {
    return {};
}

}  // namespace sevenlock
