#pragma once

#include "levels/patterns/content.h"

namespace sevenlock::level6 {

/// A hotspot that is its own close-up. `ss` is its look in the room. On frame 2 `mc` grows out of it, to
/// where the art lays it out, and shrinks back at a click on its button `cls`. Later frames are a run of its
/// own.
class PopupCloseUp : public Content {
public:
    using Content::Content;

private:
    void onFrame(int frame) override;

    void growIn();         ///< Grows the content, or shows it at once if the last close-up never shrank.
    void finishGrowing();  ///< The content has grown.
    void hookBackButton();
    void pressBack();        ///< The back button was clicked.
    void finishShrinking();  ///< The content has shrunk.
};

/// The back button of the close-up around a clip.
Clip& backButtonOf(Content& content);
/// Where the run of a close-up around a solved puzzle begins.
inline constexpr std::string_view solvedRun = "s1";
/// Plays the close-up around a solved puzzle from `solvedRun`.
void playHotspotsRun(Content& content);

}  // namespace sevenlock::level6
