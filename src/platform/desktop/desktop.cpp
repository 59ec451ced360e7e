#include "platform/desktop/desktop.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/desktop/folders.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/sdl_support.h"

namespace sevenlock {

Desktop::Desktop(Config config, Log& log)
    : config_(std::move(config)),
      log_(log),
      storage_(dataFolder(), log, std::make_unique<FileSystem>(), FileStorage::Finishing::inTheBackground),
      claimed_(claimSaves()),
      pack_(std::make_shared<PicturePack>(config_.assets)),
      window_(config_.title, false),
      sound_(config_.assets, log),
      browser_(config_.assets, log) {}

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
    const auto checkNetwork = [&] {
        if (network_.changed()) deliver(DeviceEvent::networkChanged);
    };
    const auto chores = [&] {
        sound_.check();
        if (browser_.reap()) deliver(DeviceEvent::pageNotOpened);
        if (network_.notices() < 0) checkNetwork();
    };
    std::vector<Window::Watch> watches;
    if (network_.notices() >= 0) watches.push_back({network_.notices(), checkNetwork});
    // Without a graphics card, choosing the canvas takes most of the launch: the pictures of the first frame
    // decode meanwhile, and the icon waits until that frame is shown.
    PictureCache pictures([pack = pack_](const std::string& file) { return pack->read(file); }, pictureBudget,
                          smallPictureBudget);
    pictures.need(Renderer::picturesOf(stage.draw()));
    window_.show();
    giveBackDroppedPictures();
    Renderer renderer(window_.canvas(), config_.assets, pictures);
    MainLoop(
        window_, renderer, stage, deliver, chores, [this] { showIcon(); }, std::move(watches))
        .run();
}

void Desktop::showIcon() {
    if (!config_.icon.empty() && !window_.setIcon(pack_->read(config_.icon)))
        log_.defect("the window's icon " + config_.icon + " cannot be shown");
}

void Desktop::quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace sevenlock
