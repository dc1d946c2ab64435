#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/res/Resources.h"
#include "support/TemporaryFolder.h"

namespace Quorlan::Tapstride::Engine::Testing {

/// A throw-away assets folder that Resources uses while the object lives.
class TempAssetFolder {
public:
    TempAssetFolder() { Resources::UseAssetsFolder(root); }
    ~TempAssetFolder() { Resources::UseAssetsFolder({}); }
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
    Tapstride::Testing::TemporaryFolder folder{"tapstride-assets"};
    const std::filesystem::path& root = folder.path();
};

} // namespace Quorlan::Tapstride::Engine::Testing
