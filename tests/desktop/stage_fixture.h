#pragma once

#include "desktop/fixtures.h"
#include "platform/stage.h"

namespace sevenlock {

/// A stage whose art is one symbol, under any name.
struct StageFixture : testing::Test, Art {
    Symbol symbol;
    FailureLog log;
    Stage stage{*this, log, 1};

    const Symbol* find(std::string_view /*fullName*/) override { return &symbol; }
};

}  // namespace sevenlock
