/*
 * Finds the folder the game loads its assets from. ForThisProcess collects the possible sources,
 * Candidates turns them into an ordered list, and FindAssetsFolder returns the first entry that is
 * an existing folder or throws with all the paths it tried.
 */
#include "engine/res/AssetLocator.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "BuildInfo.h"
#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Engine {

namespace {
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    // With the error_code overload a missing or unreadable path gives false instead of an
    // exception, so the search goes on.
    return std::filesystem::is_directory(path, error);
}
} // namespace

AssetSearch AssetSearch::ForThisProcess() {
    AssetSearch search;
    // An empty variable counts as unset.
    if (const char* environment = std::getenv("TAPSTRIDE_ASSETS"); environment != nullptr && *environment != '\0') {
        search.environment = std::filesystem::path(environment);
    }
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where /proc is not available the link cannot be read; the executable's folder stays unset
    // and Candidates leaves out its two entries.
    if (!error) {
        search.executableFolder = executable.parent_path();
    }
    // An installed executable has already found its own share folder beside bin/; a build-tree executable
    // comes here, and should run on the assets it was built from rather than on an older installed copy.
    search.builtIn = {TAPSTRIDE_SOURCE_ASSETS, TAPSTRIDE_INSTALL_ASSETS};
    return search;
}

std::vector<std::filesystem::path> AssetSearch::Candidates() const {
    std::vector<std::filesystem::path> candidates;
    if (environment) {
        candidates.push_back(*environment);
    }
    if (executableFolder) {
        candidates.push_back(*executableFolder / "assets");
        // For an executable in /opt/game/bin this gives /opt/game/share/tapstride/assets. The ".."
        // is resolved on the text alone, without touching the disk.
        candidates.push_back((*executableFolder / ".." / "share" / "tapstride" / "assets").lexically_normal());
    }
    candidates.insert(candidates.end(), builtIn.begin(), builtIn.end());
    return candidates;
}

std::filesystem::path FindAssetsFolder(const AssetSearch& search) {
    // A wrong override is only logged; the search then continues with the other candidates.
    if (search.environment && !IsFolder(*search.environment)) {
        Log::Error("TAPSTRIDE_ASSETS names no folder: " + search.environment->string());
    }
    std::string tried;
    for (const std::filesystem::path& candidate : search.Candidates()) {
        if (IsFolder(candidate)) {
            return candidate;
        }
        tried += "\n  " + candidate.string();
    }
    throw std::runtime_error("No assets folder found; looked in:" + tried);
}

} // namespace Quorlan::Tapstride::Engine
