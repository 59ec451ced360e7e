#pragma once

// The clips inside the entry clip. Each is written beside the handlers that it calls.

#include "host/shell.h"

namespace sevenlock {

class Splash final : public HostClip {
    void onFrame(int frame) override;
};

class PrivacyLink final : public HostClip {
    void onFrame(int frame) override;
};

/// `lmc`. Both its pages show the same slots.
class LevelMenu final : public HostClip {
    void onFrame(int frame) override;
};

/// `red2`.
class LoadingHolder final : public HostClip {
public:
    static constexpr int loadedFrame = 3;
    static constexpr int loadingFrame = 4;

private:
    void onFrame(int frame) override;
};

/// `load_mc`.
class LoadingAnimation final : public HostClip {
public:
    /// Where it waits while the app is in the background, so that no ad is shown to nobody.
    static constexpr int holdFrame = 201;
    static constexpr int interstitialFrame = 204;

private:
    void onFrame(int frame) override;
};

/// `HomeMc`.
class HomeDialog final : public HostClip {
    void onFrame(int frame) override;
};

/// `popUp`.
class NetworkPopup final : public HostClip {
    void onFrame(int frame) override;
};

/// `watch_vid`.
class WalkthroughOffer final : public HostClip {
    void onFrame(int frame) override;
    void answer(bool& clicked);
};

/// `mute_bg`.
class SoundPanel final : public HostClip {
public:
    /// Sets the toggles as the running level has music and effects: both on if there is none.
    void showSettings();

private:
    void onFrame(int frame) override;
    void close();
    void toggleMusic();
    void toggleEffects();
};

}  // namespace sevenlock
