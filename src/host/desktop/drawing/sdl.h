#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace sporivex {

template <auto release> struct ReleaseWith {
    template <class T> void operator()(T* resource) const { release(resource); }
};

/// Owns a resource of a C library.
template <class T, auto release> using Owned = std::unique_ptr<T, ReleaseWith<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// An error whose message ends in SDL's own account of it.
inline std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps some of SDL's subsystems running.
class SdlSystem {
public:
    explicit SdlSystem(Uint32 flags) : flags_(flags), isRunning_(SDL_InitSubSystem(flags) == 0) {}
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem() {
        if (isRunning_) SDL_QuitSubSystem(flags_);
    }

    bool isRunning() const { return isRunning_; }

private:
    Uint32 flags_;
    bool isRunning_;
};

} // namespace sporivex
