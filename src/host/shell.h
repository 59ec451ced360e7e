#pragma once

#include <optional>

#include "engine/level_table.h"
#include "host/host_settings.h"
#include "host/shell_state.h"
#include "platform/ad_services.h"

namespace sevenlock {

class SoundPanel;

/// The entry clip: the start-up pages, the menu, and all that surrounds a running level. It moves forward
/// through its four frames and stays on the last. Each section below has a source file of its own.
class Shell final : public Clip, public LevelHost {
public:
    static constexpr std::string_view symbolName = "host/shell";
    static constexpr int slotCount = 7;
    enum Page : std::uint8_t { splashPage = 1, titlePage, instructionsPage, menuPage };

    Shell(const Services& services, const AdServices& adServices, HostSettings settings,
          const LevelTable& levels);

    /// The running level, or null.
    Level* runningLevel() const { return level_.get(); }
    /// The menu slot of the level that is loading or running, or 0.
    int slot() const { return loadingSlot ? state_.menuSlot : 0; }
    void deliver(DeviceEvent event);
    void hookLevelControls() override;
    void saveRefused() override;
    void savedGameUnreadable(const std::string& why) override;

private:
    // Its own clips are parts of it.
    friend class HomeDialog;
    friend class LevelMenu;
    friend class LoadingAnimation;
    friend class LoadingHolder;
    friend class NetworkPopup;
    friend class PageNotice;
    friend class PrivacyLink;
    friend class SaveNotice;
    friend class SoundPanel;
    friend class WalkthroughOffer;

    // pages.cpp

    void onFrame(int frame) override;
    const Library* ownLibrary() const override { return &classes_; }
    void declareWays();  ///< Where a tap may take the start-up pages.
    void hookPageLinks();
    void showMenuPage();
    void hookMenuSlots(int first, int last);   ///< Hooks the menu's slots.
    const Symbol* levelSymbol(int num) const;  ///< Of the level of a menu slot, or null.
    void playFromTitlePage();                  ///< Play, on the title page.
    void showMenuAfterInstructions();          ///< Next, on the instructions page.
    void openMoreGames();                      ///< More games, on any page.
    bool onMenuPage() const { return currentFrame() == menuPage; }
    void closeInputGate() { setInputEnabled(false); }  ///< Closes the input gate of the host and all in it.
    void openInputGate() { setInputEnabled(true); }    ///< Opens it. One switch: the last call wins.

    // level_lifetime.cpp

    void loadLevel(int num);       ///< Loads the level of a menu slot, if none is loading or running.
    void startLoadingAnimation();  ///< Starts the loading animation.
    void createLevel();            ///< Creates the level.
    void beginNewGame();           ///< Next, on the level's instructions page: a new game begins.
    void continueGame();           ///< Continue.
    void playAgain();              ///< Play again.
    void openHomeDialog();         ///< Opens the home dialog.
    std::string_view homeDialogFrame() const;
    void leaveLevel();      ///< Its Yes: saves and leaves the level.
    void stayInLevel();     ///< Its No.
    void startNextLevel();  ///< Next level.
    void endPlay();
    void removeLevel();
    /// Whether this level visit has come as far as a room.
    bool playHasBegun() const { return state_.playBegun || (level_ && level_->roomEntered); }

    // play_clock.cpp

    void restartCountdown();  ///< Starts the countdown from the top, unless the level is finished.
    void showCountdown();
    void tickCountdown();  ///< The countdown's tick.
    void tickScore();      ///< The score's tick.
    void startCountdown();
    void startScoreTimer();
    void startClocks();
    void stopClocks();
    bool clocksCount() const;

    // interruptions.cpp

    void handleDeactivate();  ///< The app goes to the background.
    void onResume();          ///< It comes back.
    void handleKeys();        ///< Any key saves, since it may be the one that leaves the app.
    void isConnectionOn();    ///< Tests the network, and begins or ends the offline pause.
    void beginOfflinePause();
    void endOfflinePause();
    void resumePlay();
    void releaseLoadingAnimation();
    void closePageNotice();  ///< The player has read that the browser did not open a page.
    /// Shows the notice of the saves on one of its frames, the first time that anything goes wrong with them.
    void tellOfSaves(int frame, const std::string& why);

    // sound_panel.cpp

    void openSoundPanel();     ///< Opens the sound panel.
    void soundPanelArrived();  ///< The panel has arrived, open or shut.
    void slideSoundPanel(double y, Time duration);
    SoundPanel& soundPanel() const;

    // advertising.cpp

    void openDisplayAds();
    void showSmartBanner();
    void destroyAd();  ///< Removes the banner.
    void preloadInterstitialAd();
    void showPendingInterstitial();
    void onFailedReceiveAd(const DisplayAds::Notice& failure);
    void onScreenDismissed();
    void openRatingPrompt();
    void showRatingsPageNow();

    // walkthrough_offer.cpp

    void openVideoAds();
    void requestVideoAd();
    void handleInterstitialEvent(const VideoAds::Notice& notice);  ///< Any news of the video ad.
    void openWalkthroughOffer();                                   ///< Opens the offer.
    void answerWalkthroughOffer();                                 ///< Handles the offer's Yes or No.
    void closeOffer();
    void openWalkthrough();

    Services services_;
    AdServices adServices_;
    HostSettings settings_;
    Library classes_{"host"};

    const LevelTable& levels_;  ///< The levels by their menu slots.
    ShellState state_;
    Handle<Level> level_;
    Handle<> loadingSlot;             ///< The menu slot of the level that is loading or running.
    bool pagesPassed = false;         ///< The start-up pages have been passed.
    bool offlinePause = false;        ///< An offline pause is in force.
    bool backgroundFromMenu = false;  ///< The app is in the background, and went there from the menu's frame.
    bool networkFound = false;        ///< The last network test found an active interface.
    bool savesTroubleTold = false;    ///< The notice of the saves has been shown in this run.
    bool videoAdLoaded = false;       ///< A video ad is loaded.
    std::optional<VideoAds::Ad> interstitialVideoAd;  ///< The one offered last.
};

/// A clip of the host's own.
class HostClip : public Clip {
protected:
    Shell& host() const { return *enclosing<Shell>(); }
};

}  // namespace sevenlock
