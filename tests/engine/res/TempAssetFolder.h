#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Engine::Testing {

/// A throw-away assets folder that Resources uses while the object lives.
class TempAssetFolder {
public:
    TempAssetFolder() : root(MakeRoot()) { Resources::UseAssetsFolder(root); }
    ~TempAssetFolder() {
        Resources::UseAssetsFolder({});
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return root; }

    /// Writes a file under the folder, creating its parent folders.
    void Write(const std::filesystem::path& relative, std::string_view content) const {
        std::filesystem::path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

private:
    static std::filesystem::path MakeRoot() {
        std::random_device seed;
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tapstride-assets-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path);
        return path;
    }

    std::filesystem::path root;
};

} // namespace Quorlan::Tapstride::Engine::Testing
