// Owning handles for what SDL hands out.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace hotcargo::host {

// Puts the function that frees a resource into the type of its handle, so that a Handle is made
// from a bare pointer alone. Where null means failure, required checks the pointer first and
// throws through fail_to, with SDL's latest error in the message.
template <auto Release>
struct Releaser {
    template <class Resource>
    void operator()(Resource* resource) const {
        Release(resource);
    }
};

template <class Resource, auto Release>
using Handle = std::unique_ptr<Resource, Releaser<Release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void fail_to(const std::string& task) {
    throw std::runtime_error("cannot " + task + ": " + SDL_GetError());
}

template <class Resource>
Resource* required(Resource* resource, const std::string& task) {
    if (!resource) fail_to(task);
    return resource;
}

}  // namespace hotcargo::host
