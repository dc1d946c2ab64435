/*
 * Opens font faces over font files held in memory. Get looks in the face cache first, and on a
 * miss FileBytes supplies the bytes through ReadFile, or those of the default font when the file
 * cannot be read. Open faces go on reading from those bytes, so the bytes must outlive them.
 */
#include "backends/sdl/FontLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/res/Font.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Backends::Sdl {

std::filesystem::path FontLibrary::ResourceFontFile(std::string_view fontName) {
    try {
        return Engine::Resources::LoadFont(fontName)->file;
    } catch (const std::exception&) {
        // No assets folder (a bare test run): the system's faces are still there.
        return std::filesystem::path("/usr/share/fonts/opentype/roboto/slab") / (std::string(fontName) + ".otf");
    }
}

std::size_t FontLibrary::FaceKeyHash::operator()(const FaceKey& key) const noexcept {
    std::size_t hash = std::hash<std::string>()(key.name);
    hash ^= std::hash<int>()(key.pixelSize) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    hash ^= std::hash<int>()(key.outline) + 0x9e3779b9 + (hash << 6) + (hash >> 2);
    return hash;
}

FontLibrary::FontLibrary(FileResolver resolveFile, std::size_t capacity)
    : resolver(std::move(resolveFile)), faces(capacity) {}

FontLibrary::~FontLibrary() {
    faces.Clear(); // faces first: they read from the file bytes
}

const std::vector<char>* FontLibrary::ReadFile(const std::string& fontName) {
    if (auto found = files.find(fontName); found != files.end()) {
        return found->second.get();
    }
    if (unreadable.contains(fontName)) {
        return nullptr;
    }
    std::ifstream in(resolver(fontName), std::ios::binary);
    if (!in) {
        unreadable.insert(fontName);
        return nullptr;
    }
    // The vector sits behind a pointer so its address holds while the map grows; open faces read
    // from it.
    auto bytes =
        std::make_unique<std::vector<char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return files.emplace(fontName, std::move(bytes)).first->second.get();
}

const std::vector<char>* FontLibrary::FileBytes(const std::string& fontName) {
    // Asked before ReadFile, which adds the name on failure: afterwards it would be true every
    // time and nothing would be logged.
    bool reportedBefore = unreadable.contains(fontName);
    if (const auto* bytes = ReadFile(fontName)) {
        return bytes;
    }
    std::string fallback(DefaultFont);
    if (fontName == fallback) {
        if (!reportedBefore) {
            Engine::Log::Error("Cannot read the default font file " + resolver(fallback).string() +
                               ": text will not be drawn");
        }
        return nullptr;
    }
    // Recurses one level at most, as the default name returns above.
    const std::vector<char>* fallbackBytes = FileBytes(fallback);
    if (!reportedBefore && fallbackBytes != nullptr) {
        Engine::Log::Warning("Cannot read font \"" + fontName + "\" (" + resolver(fontName).string() + "), using " +
                             fallback);
    }
    return fallbackBytes;
}

TTF_Font* FontLibrary::Get(std::string_view fontName, int pixelSize, int outline) {
    lookup.name.assign(fontName.empty() ? DefaultFont : fontName); // keeps its capacity: no allocation per call
    // Clamped before the lookup, so size 0 with outline -2 shares the entry of size 1 with outline
    // 0.
    lookup.pixelSize = std::max(1, pixelSize);
    lookup.outline = std::max(0, outline);
    if (FontPtr* cached = faces.Find(lookup)) {
        return cached->get();
    }
    FaceKey key = lookup;
    const std::vector<char>* bytes = FileBytes(key.name);
    if (bytes == nullptr) {
        return nullptr;
    }
    // SDL reads this memory in place without copying it; the 1 below makes SDL_ttf close the
    // source, even when opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    FontPtr face(source == nullptr ? nullptr : TTF_OpenFontRW(source, 1, key.pixelSize));
    if (!face) {
        // Forget the bytes so the next request falls back instead of failing (and logging) every frame.
        Engine::Log::Error("Cannot open font \"" + key.name + "\": " + TTF_GetError());
        // Faces of this font at other sizes may still read the bytes erased next, so they close
        // first; pointers from earlier Get calls end here too.
        faces.Clear();
        files.erase(key.name);
        unreadable.insert(key.name);
        return nullptr;
    }
    // The outline is a setting of the face itself, hence its place in the key.
    TTF_SetFontOutline(face.get(), key.outline);
    // The cache keeps ownership, so the pointer lasts only as long as its entry.
    return faces.Insert(key, std::move(face)).get();
}

} // namespace Quorlan::Tapstride::Backends::Sdl
