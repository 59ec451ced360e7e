#pragma once

#include "platform/stage.h"
#include "support/fixtures.h"

namespace sevenlock {

/// A stage whose art is one symbol, under any name.
struct StageFixture : testing::Test, Art {
    Symbol symbol;
    FailureLog log;
    Stage stage{*this, log, 1};

    const Symbol* find(std::string_view /*fullName*/) override { return &symbol; }
};

}  // namespace sevenlock
