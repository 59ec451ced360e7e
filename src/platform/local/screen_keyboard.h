#pragma once

#include "platform/clip.h"

namespace sevenlock {

/// The device's keyboard, for a touch screen without keys. It rises from the bottom of the stage while an
/// editable field has the keyboard and is in sight, and types into it as the keys of a real one do: each
/// key is a change of the field, within its length. Its done key puts it away and takes the keyboard from
/// the field; a press on the field brings both back.
class ScreenKeyboard {
public:
    static constexpr std::string_view symbolName = "device/keyboard";

    /// `keySound` is called for every key struck.
    ScreenKeyboard(Stage& stage, Callback keySound);

    /// The board while it is up or on its way down, or null.
    Clip* board() const { return board_.get(); }

private:
    /// The field with the keyboard, if nothing that the player sees lies over it.
    Clip* fieldInSight() const;
    void follow();
    void rise();
    void lower();
    void hookKeys(Clip& board);
    void strike(const Clip& key);

    Stage& stage_;
    Callback keySound_;
    Handle<> board_;
    bool up_ = false;
};

}  // namespace sevenlock
