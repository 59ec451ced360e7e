#include "platform/desktop/window.h"

#include <algorithm>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <atomic>
#include <tuple>
#include <vector>

#include "platform/desktop/gpu_canvas.h"
#include "platform/desktop/image.h"
#include "platform/desktop/sdl_support.h"
#include "platform/desktop/surface_canvas.h"

namespace sevenlock {
namespace {

#ifdef __SANITIZE_ADDRESS__
/// Mesa's drivers keep what they allocate in their own globals. Once SDL unloads them, the leak checker takes
/// that memory for lost and cannot even name the library, so the sanitized game keeps them loaded.
void keepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepGraphicsDriversLoaded() {}
#endif

/// An error handler of Xlib takes no context of its own, so the one window that it forgives is kept here.
std::atomic<::Window> forgivenWindow = 0;
XErrorHandler otherErrors = nullptr;

/// What is done to a window that was destroyed from outside fails, on any of SDL's connections, until SDL is
/// done; Xlib's own handler would end the process. SDL hands every error on to the handler that it found, and
/// puts that back when it quits, so this one is set before SDL starts.
int forgiveTheLostWindow(Display* display, XErrorEvent* error) {
    if (error->resourceid != 0 && error->resourceid == forgivenWindow.load()) return 0;
    return otherErrors != nullptr ? otherErrors(display, error) : 0;
}

/// On X, the window's id, whose DestroyNotify SDL then passes on, and its connection. None elsewhere.
std::pair<::Window, Display*> watchForDestruction(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    forgivenWindow = info.info.x11.window;
    return {info.info.x11.window, info.info.x11.display};
}

struct Video {
    Video() {
        // One touch is one press: neither device may pose as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL examines the processor on first use, without a lock. If two threads get there at once it may
        // lose features for good, and then cannot convert any sound.
        SDL_HasSSE2();
        if (const XErrorHandler before = XSetErrorHandler(&forgiveTheLostWindow);
            before != &forgiveTheLostWindow)
            otherErrors = before;
        if (SDL_Init(SDL_INIT_VIDEO) < 0) throw sdlError("cannot use the display");
        // SDL's last resort, which would leave the game running where nobody can see it.
        if (SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr &&
            std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    ~Video() { SDL_Quit(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// As large as the pictures are, or as the screen comfortably allows, in quarters of the stage.
SDL_Rect firstSize() {
    double scale = 1;
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        const double fit = 0.9 * std::min(screen.w / stageArea.width, screen.h / stageArea.height);
        scale = std::clamp(static_cast<int>(fit * 4) / 4.0, 0.5, 2.0);
    }
    return toSdl(Matrix{.a = scale, .d = scale} * stageArea);
}

}  // namespace

struct Window::Parts {
    Video video;
    ::Window x11Window = 0;                           ///< 0 but on X.
    Display* x11 = nullptr;                           ///< Null but on X.
    std::chrono::steady_clock::time_point lastHeard;  ///< When the display last had something for it.
    Owned<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<Canvas> canvas;
    Owned<SDL_Cursor, SDL_FreeCursor> hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
    Cursor cursor = Cursor::arrow;
};

Window::Window(const std::string& title, bool shown) : parts_(std::make_unique<Parts>()) {
    const SDL_Rect size = firstSize();
    // Hidden at first, since choosing a canvas may make SDL build the window anew.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) throw sdlError("cannot open a window");
    parts_->window.reset(window);
    if (shown) show();
}

void Window::show() {
    if (parts_->canvas) return;
    SDL_Window* window = parts_->window.get();
    parts_->canvas = makeGpuCanvas(window);
    keepGraphicsDriversLoaded();
    if (!parts_->canvas) parts_->canvas = std::make_unique<SurfaceCanvas>(window);
    SDL_SetWindowMinimumSize(window, toSdl(stageArea).w / 4, toSdl(stageArea).h / 4);
    SDL_ShowWindow(window);
    std::tie(parts_->x11Window, parts_->x11) = watchForDestruction(window);
    setTyping(false);
}

Window::~Window() = default;

Canvas& Window::canvas() const {
    return *parts_->canvas;
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(parts_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

Time Window::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
    return Time(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    return {(x + 0.5) * stageArea.width / width, (y + 0.5) * stageArea.height / height};
}

bool Window::await(std::chrono::milliseconds timeout, std::span<const Watch> watches) {
    const int wait = std::max(0, static_cast<int>(timeout.count()));
    std::vector<pollfd> ready;
    for (const Watch& watch : watches) ready.push_back({.fd = watch.descriptor, .events = POLLIN});
    const auto serve = [&] {
        for (std::size_t i = 0; i < watches.size(); ++i) {
            if (ready[i].revents != 0) watches[i].ready();
        }
    };
    Display* display = parts_->x11;
    if (display == nullptr) {
        // Elsewhere SDL's own wait has to do, and the watches are looked at as it ends.
        const bool events = SDL_WaitEventTimeout(nullptr, wait) != 0;
        if (::poll(ready.data(), ready.size(), 0) > 0) serve();
        return events;
    }
    const auto heard = [this] {
        parts_->lastHeard = std::chrono::steady_clock::now();
        return true;
    };
    // What the server sent may have been read already, by a call that waited for a reply, such as a frame's.
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE ||
        XEventsQueued(display, QueuedAfterReading) > 0)
        return heard();
    ready.push_back({.fd = ConnectionNumber(display), .events = POLLIN});
    // A signal cuts it short, and SDL makes an event of it.
    if (::poll(ready.data(), ready.size(), wait) < 0) return true;
    serve();
    if (ready.back().revents != 0) return heard();
    // SDL holds a change of focus back for a moment, in case its undoing follows, and hands it on only as it
    // next takes events.
    return std::chrono::steady_clock::now() - parts_->lastHeard < 1s;
}

bool Window::setIcon(const std::string& picture) {
    const OwnedSurface icon = loadPicture(picture);
    if (!icon) return false;
    SDL_SetWindowIcon(parts_->window.get(), icon.get());
    return true;
}

void Window::setCursor(Cursor cursor) {
    if (cursor == parts_->cursor) return;
    parts_->cursor = cursor;
    SDL_SetCursor(cursor == Cursor::hand && parts_->hand ? parts_->hand.get() : SDL_GetDefaultCursor());
    SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
}

bool Window::destroyedBy(const SDL_Event& event) const {
    if (event.type != SDL_SYSWMEVENT || parts_->x11Window == 0) return false;
    const SDL_SysWMmsg& message = *event.syswm.msg;
    return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == DestroyNotify &&
           message.msg.x11.event.xdestroywindow.window == parts_->x11Window;
}

void Window::setTyping(bool typing) {
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace sevenlock

#ifdef __SANITIZE_ADDRESS__
/// SDL opens the message bus with the video system, and by design never shuts that library down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
#endif
