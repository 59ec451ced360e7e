# The game's build settings. Change one with `cmake -B build -DNAME=VALUE`.

set(SEVENLOCK_ARCHITECTURE "ARM" CACHE STRING
    "The processor that the desktop reports. Only on ARM does the game pause and save when it is left")

option(SEVENLOCK_ADS_SUPPORTED "Whether the ad and rating services report that they are supported" ON)
set(SEVENLOCK_BANNER_UNIT "house-banner" CACHE STRING "The banner's ad unit id")
set(SEVENLOCK_INTERSTITIAL_UNIT "house-interstitial" CACHE STRING "The interstitial's ad unit id")
set(SEVENLOCK_VIDEO_APP_ID "sevenlock" CACHE STRING "The app's id with the video-ad service")
set(SEVENLOCK_VIDEO_ZONE "house-video" CACHE STRING "The video-ad zone id")
set(SEVENLOCK_STORE_APP_ID "sevenlock" CACHE STRING "The app's id with the rating service")

# An address without a scheme names a page among the game's own assets. An empty one opens nothing.
foreach(level RANGE 1 7)
  set(SEVENLOCK_WALKTHROUGH_${level} "pages/walkthrough${level}.html" CACHE STRING
      "The address of level ${level}'s walkthrough")
endforeach()
set(SEVENLOCK_PRIVACY_PAGE "pages/privacy.html" CACHE STRING "The address of the privacy policy")
set(SEVENLOCK_MORE_GAMES_PAGE "pages/more-games.html" CACHE STRING "The address that More games opens")
set(SEVENLOCK_RATING_PAGE "pages/rate.html" CACHE STRING "The address that Rate opens")
set(SEVENLOCK_SOUND_CREDITS_PAGE "pages/sound-credits.html" CACHE STRING "The address of the sound credits")

# The package's Maintainer field, and the signature of its changelog.
set(SEVENLOCK_PACKAGE_MAINTAINER "The Sevenlock developers <sevenlock@example.org>" CACHE STRING
    "Who the Debian package names as its maintainer, as Name <address>")
