#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "backends/sdl/LruCache.h"
#include "backends/sdl/SdlHandles.h"

namespace Quorlan::Tapstride::Backends::Sdl {

/// Opens fonts by name at a pixel size (and outline width), sharing one copy of each font file.
///
/// Best-fit text tries many sizes, so opened faces are LRU-bounded and opened from the file's
/// bytes in memory rather than from disk each time. A font name that cannot be found falls back
/// to the default font with one warning; when even that is missing, Get returns nullptr and text
/// in it is neither measured nor drawn (one error).
class FontLibrary {
public:
    using FileResolver = std::function<std::filesystem::path(std::string_view fontName)>;

    static constexpr std::string_view DefaultFont = "RobotoSlab-Regular";
    /// The file the engine's resources name for the font (the assets' fonts/, else the system's
    /// Roboto Slab folder); the system folder when the assets folder cannot be found at all.
    static std::filesystem::path ResourceFontFile(std::string_view fontName);

    explicit FontLibrary(FileResolver resolveFile = &ResourceFontFile, std::size_t capacity = 64);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face for (name, pixelSize, outline); valid until the next call. nullptr when no font can be opened.
    TTF_Font* Get(std::string_view fontName, int pixelSize, int outline = 0);

private:
    struct FaceKey {
        std::string name;
        int pixelSize = 0;
        int outline = 0;
        bool operator==(const FaceKey&) const = default;
    };
    struct FaceKeyHash {
        std::size_t operator()(const FaceKey& key) const noexcept;
    };

    /// The bytes of the font file for this name (or of the default), nullptr when none is readable.
    const std::vector<char>* FileBytes(const std::string& fontName);
    const std::vector<char>* ReadFile(const std::string& fontName);

    FileResolver resolver;
    // Faces read from the file bytes, so the bytes must outlive them: declared first, destroyed last.
    std::map<std::string, std::unique_ptr<std::vector<char>>, std::less<>> files;
    std::unordered_set<std::string> unreadable;
    LruCache<FaceKey, FontPtr, FaceKeyHash> faces;
    FaceKey lookup;
};

} // namespace Quorlan::Tapstride::Backends::Sdl
