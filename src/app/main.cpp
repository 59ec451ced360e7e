/*
 * Runs the game on the desktop. Settings and the assets folder come first, then the art, the
 * window and the App, and the desktop's run hands each device event to App::deliver.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "app/app.h"
#include "platform/baked_art.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/stderr_log.h"

namespace {

/// The window's icon is art like the rest, drawn as one picture.
std::string iconPicture(sevenlock::Art& art) {
    if (const sevenlock::Symbol* icon = art.find("host/window_icon")) {
        for (const sevenlock::Placement& placement : icon->placements) {
            if (placement.picture != nullptr) return placement.picture->file;
        }
    }
    // Reached if the art lacks the symbol or none of its placements has a picture.
    return {};
}

}  // namespace

int main() {
    using namespace sevenlock;
    // Declared outside the try, so that the handler below can still write to it.
    StderrLog log;
    try {
        const Settings settings = buildSettings();
        const std::string assets = assetsFolder();
        BakedArt art(assets);
        Desktop desktop({.title = "Sevenlock",
                         .assets = assets,
                         .architecture = settings.architecture,
                         .icon = iconPicture(art)},
                        log);
        // Declared last, so it is destroyed before the desktop and the art, even when run throws.
        App app(desktop.services(), art, settings, std::random_device()());
        desktop.run(app.stage(), [&app](DeviceEvent event) { app.deliver(event); });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log.failure(error.what());
        return EXIT_FAILURE;
    }
}
