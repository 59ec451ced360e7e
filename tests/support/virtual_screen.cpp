/*
 * Runs a private Xvfb server and works on it through one Xlib connection. The constructor starts
 * the server, learns its display number through a pipe and connects; the other methods then read
 * pixels, send fake input or act on windows over that connection. Points arrive in stage units and
 * become screen pixels here. Xlib buffers requests, so the methods that wait for no reply end in
 * XSync, either directly or through forEachWindow.
 */
#include "support/virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace sevenlock {
namespace {

// The window's place in the middle of the 1920x1080 screen: (1920 - 1600) / 2 = 160 and (1080 -
// 960) / 2 = 60.
constexpr int left = 160, top = 60, width = 1600, height = 960;

}  // namespace

VirtualScreen::VirtualScreen() {
    // The server picks a free number, and writes it once it is ready.
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) < 0) throw std::runtime_error("cannot make a pipe");
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                             "1920x1080x24", "-nolisten", "tcp"});
    ::close(ends[1]);
    // Blocks until the server has written its number and a newline: 99 makes the name ":99". The
    // write end is closed on this side first, or a server that died early would never bring the
    // end of file.
    for (char digit = 0; ::read(ends[0], &digit, 1) == 1 && digit != '\n';) name_ += digit;
    ::close(ends[0]);
    display_ = XOpenDisplay(name_.c_str());
    if (display_ == nullptr) throw std::runtime_error("cannot start Xvfb");
}

VirtualScreen::~VirtualScreen() {
    // The members are destroyed after this body, so the connection closes while server_ still
    // exists.
    XCloseDisplay(display_);
}

Image VirtualScreen::look() const {
    XImage* shown =
        XGetImage(display_, DefaultRootWindow(display_), left, top, width, height, AllPlanes, ZPixmap);
    Image image(width, height);
    // One copy does for the whole picture because both sides hold 1600 pixels of four bytes a row,
    // without padding. The top byte is no colour at this depth, so whoever compares pixels masks
    // it off.
    std::memcpy(image.row(0), shown->data, image.bytes());
    XDestroyImage(shown);
    return image;
}

// A stage unit is two screen pixels: the point (100, 50) is clicked at 160 + 200 = 360 and 60 +
// 100 = 160.
void VirtualScreen::click(Point onStage) const {
    // The server's own test extension moves the pointer and presses its button, as a mouse would.
    XTestFakeMotionEvent(display_, -1, left + static_cast<int>(2 * onStage.x),
                         top + static_cast<int>(2 * onStage.y), CurrentTime);
    XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
    XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
    XSync(display_, False);
}

void VirtualScreen::pressKey(const std::string& key) const {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(key.c_str()));
    // A failed assertion returns from this method only, so the caller goes on without the key
    // press.
    ASSERT_NE(code, 0) << "no key is called " << key;
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

bool VirtualScreen::blank() const {
    XImage* row = XGetImage(display_, DefaultRootWindow(display_), left, top + height / 2, width, 1,
                            AllPlanes, ZPixmap);
    bool black = true;
    for (int x = 0; x < width; ++x) black = black && (XGetPixel(row, x, 0) & 0xFFFFFF) == 0;
    XDestroyImage(row);
    return black;
}

void VirtualScreen::askWindowsToClose() const {
    forEachWindow([this](Window window) {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = window,
                                 .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        XSendEvent(display_, window, False, NoEventMask, &event);
    });
}

void VirtualScreen::hideWindows() const {
    forEachWindow([this](Window window) { XUnmapWindow(display_, window); });
}

void VirtualScreen::destroyWindows() const {
    forEachWindow([this](Window window) {
        XWindowAttributes attributes;
        // Windows that are not mapped are passed over.
        if (XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable)
            XDestroyWindow(display_, window);
    });
}

long VirtualScreen::widestIcon() const {
    long widest = 0;
    forEachWindow([&](Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        // Each icon is its width, its height and then its pixels; the first will do.
        if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_ICON", False), 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
            items == 1 && format == 32) {
            // Xlib hands over items of format 32 as longs, whatever the size of a long.
            widest = std::max(widest, *reinterpret_cast<long*>(data));
        }
        // A property of another type or length may have been allocated too, so this does not
        // depend on the check above.
        if (data != nullptr) XFree(data);
    });
    return widest;
}

void VirtualScreen::forEachWindow(const std::function<void(Window)>& visit) const {
    Window unused = 0;
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &unused, &unused, &windows, &count);
    for (const Window window : std::span(windows, count)) visit(window);
    XFree(windows);
    XSync(display_, False);
}

}  // namespace sevenlock
