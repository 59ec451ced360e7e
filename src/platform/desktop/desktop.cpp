#include "platform/desktop/desktop.h"

#include <stdexcept>

#include "platform/desktop/folders.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/sdl_support.h"
#include "platform/picture_pack.h"

namespace sevenlock {

Desktop::Desktop(Config config, Log& log)
    : config_(std::move(config)),
      log_(log),
      storage_(dataFolder(), log, std::make_unique<FileSystem>(), FileStorage::Finishing::inTheBackground),
      claimed_(claimSaves()),
      window_(config_.title),
      sound_(config_.assets, log),
      browser_(config_.assets, log) {
    if (!config_.icon.empty() && !window_.setIcon(PicturePack(config_.assets).read(config_.icon)))
        log_.defect("the window's icon " + config_.icon + " cannot be shown");
}

/// Whichever copy closed last would overwrite what the other had saved.
bool Desktop::claimSaves() {
    const auto claim = storage_.claim();
    if (claim == FileStorage::Claim::heldElsewhere) {
        throw std::runtime_error("Sevenlock is running already with the saved games in " + dataFolder() +
                                 ": play on in that window, or close it first");
    }
    return claim == FileStorage::Claim::taken;
}

void Desktop::run(Stage& stage, const DeviceListener& deliver) {
    const auto chores = [&] {
        sound_.check();
        if (browser_.reap()) deliver(DeviceEvent::pageNotOpened);
        if (network_.changed()) deliver(DeviceEvent::networkChanged);
    };
    MainLoop(window_, config_.assets, stage, deliver, chores).run();
}

void Desktop::quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace sevenlock
