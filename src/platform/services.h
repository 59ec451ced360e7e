#pragma once

// What the game asks of the device that it runs on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/storage.h"

namespace sevenlock {

/// Plays sounds by their names under sound/.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(std::string_view name) = 0;
    /// Plays music from its start, again and again, in place of any that is playing.
    virtual void loop(std::string_view name) = 0;
    virtual void stopAll() = 0;
};

struct NetworkInterface {
    std::string name;
    bool active = false;

    bool operator==(const NetworkInterface&) const = default;
};

class Network {
public:
    virtual ~Network() = default;
    /// Without loopback. Nothing if the device cannot tell.
    virtual std::optional<std::vector<NetworkInterface>> interfaces() = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    /// An address without a scheme names a page among the game's own assets. An empty one opens nothing.
    virtual void open(std::string_view address) = 0;
};

class System {
public:
    virtual ~System() = default;
    /// The processor architecture, such as "ARM".
    virtual std::string architecture() const = 0;
    virtual void quit() = 0;
};

/// What happens to the app from outside, apart from the pointer and typed text. `quitting` is the last
/// event of a run that ends in order: the window closed, the process told to end, or the app's own quit.
/// `pageNotOpened`: the browser could not open a page that it was handed, some time after.
enum class DeviceEvent : std::uint8_t {
    invoked,
    activated,
    deactivated,
    keyDown,
    networkChanged,
    pageNotOpened,
    quitting
};

struct Services {
    Log& log;
    Storage& storage;
    Sound& sound;
    Network& network;
    Browser& browser;
    System& system;
};

}  // namespace sevenlock
