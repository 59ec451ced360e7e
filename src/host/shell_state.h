#pragma once

namespace sevenlock {

/// The host's state record. It lasts as long as the app and is never saved.
struct ShellState {
    int menuSlot = 0;               ///< The menu slot of the level loaded last.
    bool playBegun = false;         ///< Play has begun in this level visit.
    bool offlineUnresumed = false;  ///< The network was lost, and nothing has resumed play since.
    bool offerOpen = false;         ///< The walkthrough offer is open.
    bool offerAccepted = false;     ///< The offer's Yes waits to be handled.
    bool offerDeclined = false;     ///< The offer's No waits to be handled.
    bool videoWatched = false;      ///< A video ad has been watched in this level visit.
};

}  // namespace sevenlock
