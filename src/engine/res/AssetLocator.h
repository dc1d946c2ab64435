#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quorlan::Tapstride::Engine {

/// Where to look for the assets folder, in the order tried.
struct AssetSearch {
    /// The TAPSTRIDE_ASSETS environment variable, when set: an explicit choice, tried first.
    std::optional<std::filesystem::path> environment;
    /// The folder holding the running executable (a build tree or an installed bin/).
    std::optional<std::filesystem::path> executableFolder;
    /// Folders compiled in: the source tree's assets, then the installed share folder.
    std::vector<std::filesystem::path> builtIn;

    /// The search of this process: the environment variable, /proc/self/exe, and the folders the build knows.
    static AssetSearch ForThisProcess();

    /// Every candidate in order: environment, <exe>/assets, <exe>/../share/tapstride/assets, built-in folders.
    [[nodiscard]] std::vector<std::filesystem::path> Candidates() const;
};

/// Finds the assets folder: the first candidate that is a directory. A TAPSTRIDE_ASSETS that names no folder
/// is reported in the error log (it was meant to win) before the search goes on. Throws std::runtime_error
/// listing every place tried when none exists.
std::filesystem::path FindAssetsFolder(const AssetSearch& search);

} // namespace Quorlan::Tapstride::Engine
