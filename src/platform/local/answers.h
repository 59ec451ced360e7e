#pragma once

// When the local services answer.

#include "platform/stage.h"

namespace sevenlock {

/// As soon as the event that asked has been handled.
void answerSoon(Stage& stage, Callback answer);
/// After a second, since whoever asked may ask again at once and for ever.
void reportFailure(Stage& stage, Callback report);

}  // namespace sevenlock
