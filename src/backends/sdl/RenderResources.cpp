/*
 * Settles where sprites are read from and whether rasters are kept on disk, then builds the shared
 * resources from those two answers. An assets folder that cannot be found is logged and becomes an
 * empty path, so construction still goes on.
 */
#include "backends/sdl/RenderResources.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {
std::filesystem::path ChooseAssetsFolder(const std::filesystem::path& given) {
    if (!given.empty()) {
        return given;
    }
    try {
        return Engine::Resources::AssetsFolder();
    } catch (const std::exception& error) {
        // Without assets every sprite shows as a placeholder, which is what a screenshot should then show.
        Engine::Log::Error(std::string("Sprites cannot be drawn: ") + error.what());
        return {};
    }
}
} // namespace

// The raster cache is built before the sprites, which receive its raw pointer, null when no folder
// is given.
RenderResources::RenderResources(const std::filesystem::path& assetsFolder,
                                 const std::filesystem::path& rasterCacheFolder)
    : rasterCache(rasterCacheFolder.empty() ? nullptr : std::make_unique<SvgRasterCache>(rasterCacheFolder)),
      sprites(ChooseAssetsFolder(assetsFolder), SpriteSurfaceCache::DefaultByteBudget, rasterCache.get()) {}

} // namespace Quorlan::Tapstride::Backends::Sdl
