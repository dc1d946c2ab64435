#pragma once

namespace Quorlan::Tapstride::Backends::Sdl {

/// Keeps SDL's core, SDL_image and SDL_ttf initialised while any instance lives.
///
/// Surfaces, image decoding, fonts and the software renderer need no video
/// subsystem, so this never touches video or audio: the headless backend works
/// with no display at all. Instances nest; the last one to go shuts the libraries down.
/// Throws std::runtime_error when a library cannot start.
class SdlLibraries {
public:
    SdlLibraries();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
