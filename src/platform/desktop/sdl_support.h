#pragma once

// For this folder's source files only: no other header includes SDL.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/geometry.h"

namespace sevenlock {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A picture file as SDL reads it, or null if it is damaged. Safe on any thread. (In image.cpp.)
OwnedSurface loadPicture(const std::string& bytes);

/// Stands at the top of a thread that SDL did not start, and frees at its end what SDL kept for it.
struct ForeignThread {
    ~ForeignThread() { SDL_TLSCleanup(); }
};

/// For a rectangle of whole pixels.
inline SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// What could not be done, with SDL's reason.
inline std::runtime_error sdlError(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace sevenlock
