#pragma once

namespace sevenlock {

/// The host's state record. It lasts as long as the app and is never saved.
struct MyVar {
    int ntmc = 0;                ///< The menu slot of the level loaded last.
    bool monopen = false;        ///< Play has begun in this level visit.
    bool monVal = false;         ///< The network was lost, and nothing has resumed play since.
    bool Hint_clicked = false;   ///< The walkthrough offer is open.
    bool yes_Clicked = false;    ///< The offer's Yes waits to be handled.
    bool no_Clicked = false;     ///< The offer's No waits to be handled.
    bool screenDismiss = false;  ///< A video ad has been watched in this level visit.
};

}  // namespace sevenlock
