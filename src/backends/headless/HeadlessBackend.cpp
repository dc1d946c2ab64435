/*
 * Builds resources before the members that use them, then registers alphaSampler with Image for
 * all images; the destructor resets it to null before the sampler is destroyed.
 */
#include "backends/headless/HeadlessBackend.h"

#include "engine/ui/Image.h"

namespace Quorlan::Tapstride::Backends::Headless {

HeadlessBackend::HeadlessBackend(double frameSeconds, const std::filesystem::path& assetsFolder)
    : frameTime(frameSeconds < 0 ? 0 : frameSeconds), resources(assetsFolder), recorder(resources),
      text(resources.fonts), alphaSampler(resources.sprites) {
    Engine::Image::alphaSampler(&alphaSampler);
}

HeadlessBackend::~HeadlessBackend() { Engine::Image::alphaSampler(nullptr); }

} // namespace Quorlan::Tapstride::Backends::Headless
