#pragma once

#include "engine/level.h"

namespace sevenlock::level1 {

/// The dark wardrobe. The phone, put on its cradle `w2`, becomes a light `mask_mc` that follows the pointer
/// and uncovers `bg`. A press on the `dolls` hidden there leaves a photograph of two clues.
class Scanner : public LevelClip {
    void onFrame(int frame) override;

    void tapCradle();   ///< The cradle was clicked.
    void offerLight();  ///< The light is on, and waits to be picked up.
    void takeLight();   ///< It was.
    void onDown();      ///< The dolls were pressed.
    void shows();       ///< Shows the photograph.

    Clip& light() const { return child("mask_mc"); }
    Clip& dolls() const { return child("bg").child("dolls"); }
};

}  // namespace sevenlock::level1
