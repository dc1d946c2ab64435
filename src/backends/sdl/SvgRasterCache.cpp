#include "backends/sdl/SvgRasterCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "platform/device/Sha256.h"

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

// Bump when the way an entry is written changes; old entries then simply stop being found.
constexpr std::string_view FormatVersion = "raster cache 1";
constexpr std::array<char, 8> TrailerMark = {'T', 'S', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr std::size_t TrailerSize = TrailerMark.size() + sizeof(std::uint64_t);
constexpr std::size_t DigestLength = 64;
// Side files older than this were left by a copy of the game that was killed while writing.
constexpr auto AbandonedAfter = std::chrono::hours(1);

// FNV-1a: the checksum only has to notice a damaged or cut file, not an adversary (who could
// write the whole cache anyway).
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

void AppendTrailer(std::string& png) {
    const std::uint64_t sum = Checksum(png);
    png.append(TrailerMark.data(), TrailerMark.size());
    for (int i = 0; i < 8; ++i) {
        png.push_back(static_cast<char>((sum >> (8 * i)) & 0xffu));
    }
}

/// The PNG part of an entry when its trailer vouches for it; empty otherwise.
std::string_view CheckedPng(std::string_view entry) {
    if (entry.size() <= TrailerSize) return {};
    const std::string_view png = entry.substr(0, entry.size() - TrailerSize);
    const std::string_view trailer = entry.substr(png.size());
    if (trailer.substr(0, TrailerMark.size()) != std::string_view(TrailerMark.data(), TrailerMark.size())) return {};
    std::uint64_t stored = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        stored |= std::uint64_t{static_cast<unsigned char>(trailer[TrailerMark.size() + i])} << (8 * i);
    }
    return stored == Checksum(png) ? png : std::string_view{};
}

// IMG_SavePNG_RW writes into any stream; this one appends to a string, so the whole entry exists
// before any of it reaches the disk.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}
Sint64 StringSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
}
Sint64 StringSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    // Only "where am I" is answered; the encoder writes straight through.
    return offset == 0 && whence != RW_SEEK_SET ? StringSize(stream) : -1;
}
int FreeStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

std::string EncodePng(SDL_Surface& raster) {
    std::string png;
    SDL_RWops* sink = SDL_AllocRW();
    if (sink == nullptr) return {};
    sink->size = StringSize;
    sink->seek = StringSeek;
    sink->read = nullptr;
    sink->write = AppendToString;
    sink->close = FreeStream;
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(&raster, sink, 1) != 0) return {};
    return png;
}

/// The whole of a regular file, or false (missing, a link, a folder, larger than `limit`).
bool ReadEntry(const fs::path& file, std::size_t limit, std::string& bytes) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status {};
    bool ok = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
              static_cast<std::size_t>(status.st_size) <= limit;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            ok = got > 0;
            if (ok) done += static_cast<std::size_t>(got);
        }
        // A hit is a use: the eviction drops the entries least recently used first.
        if (ok) (void)::futimens(descriptor, nullptr);
    }
    ::close(descriptor);
    return ok;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(descriptor, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool IsEntryName(const std::string& name) {
    return name.size() == DigestLength + 4 && name.ends_with(".png") &&
           std::all_of(name.begin(), name.begin() + DigestLength,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsSideFileName(const std::string& name) {
    return name.size() > DigestLength + 4 && name.ends_with(".tmp") &&
           IsEntryName(name.substr(0, DigestLength) + ".png");
}

bool IsAbsoluteSetting(const char* value) {
    return value != nullptr && value[0] != '\0' && fs::path(value).is_absolute();
}

/// Makes each missing folder of `path` user-only, as the XDG rules ask of the cache home too.
bool MakeUserOnlyFolders(const fs::path& path) {
    fs::path built;
    for (const fs::path& part : path) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

SvgRasterCache::SvgRasterCache(fs::path cacheFolder, std::size_t maximumBytes, double minimumSeconds)
    : folder(std::move(cacheFolder)), byteCap(maximumBytes), minimumRasterSeconds(minimumSeconds) {}

fs::path SvgRasterCache::DefaultFolder(const char* xdgCacheHome, const char* home) {
    if (IsAbsoluteSetting(xdgCacheHome)) return fs::path(xdgCacheHome) / "tapstride";
    if (IsAbsoluteSetting(home)) return fs::path(home) / ".cache" / "tapstride";
    return {};
}

fs::path SvgRasterCache::EntryPath(std::string_view svg, int width, int height) const {
    const SDL_version* image = IMG_Linked_Version();
    std::string keyed;
    keyed.reserve(svg.size() + 64);
    keyed.append(FormatVersion);
    keyed += " SDL_image " + std::to_string(image->major) + '.' + std::to_string(image->minor) + '.' +
             std::to_string(image->patch);
    keyed += ' ' + std::to_string(width) + 'x' + std::to_string(height) + '\n';
    keyed.append(svg);
    // Nothing but the digest goes into the name: no asset path, no text from the file.
    return folder / (Platform::Sha256::ToHex(Platform::Sha256::Hash(keyed)) + ".png");
}

SurfacePtr SvgRasterCache::Find(std::string_view svg, int width, int height) {
    if (folder.empty() || width <= 0 || height <= 0) return nullptr;
    const fs::path entry = EntryPath(svg, width, height);
    // A PNG never needs much more than the raw pixels; anything far larger is not ours.
    const std::size_t limit = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 5 + 4096;
    std::string bytes;
    if (!ReadEntry(entry, limit, bytes)) return nullptr;

    SurfacePtr raster;
    if (std::string_view png = CheckedPng(bytes); !png.empty()) {
        if (SDL_RWops* source = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()))) {
            raster.reset(IMG_LoadPNG_RW(source));
            SDL_RWclose(source);
        }
    }
    if (raster && raster->format->format != SDL_PIXELFORMAT_RGBA32) {
        raster.reset(SDL_ConvertSurfaceFormat(raster.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!raster || raster->w != width || raster->h != height) {
        // Damaged or not what its name says: out of the way, so the fresh raster takes its place.
        std::error_code ignored;
        fs::remove(entry, ignored);
        return nullptr;
    }
    return raster;
}

void SvgRasterCache::Store(std::string_view svg, int width, int height, const SDL_Surface& raster,
                           double rasterSeconds) {
    if (folder.empty() || writeFailed || rasterSeconds < minimumRasterSeconds) return;
    if (raster.w != width || raster.h != height || raster.format->format != SDL_PIXELFORMAT_RGBA32) return;
    // A copy: the caller's surface is uploaded and freed long before the encoder is done with it.
    SurfacePtr copy(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&raster)));
    if (!copy) return;
    std::lock_guard lock(mutex);
    queued.push_back(Write{std::string(svg), width, height, std::move(copy)});
    if (!writer.joinable()) writer = std::thread([this] { WriteLoop(); });
    changed.notify_all();
}

void SvgRasterCache::WaitForWrites() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queued.empty() && !writing; });
}

SvgRasterCache::~SvgRasterCache() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        changed.notify_all();
    }
    if (writer.joinable()) writer.join();
}

void SvgRasterCache::WriteLoop() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !queued.empty(); });
        // What was queued is still written when the game closes: the next start wants it.
        if (queued.empty()) return;
        Write next = std::move(queued.front());
        queued.pop_front();
        writing = true;
        lock.unlock();
        if (!writeFailed) WriteEntry(next);
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

void SvgRasterCache::WriteEntry(const Write& write) {
    std::string bytes = EncodePng(*write.raster);
    if (bytes.empty()) {
        WriteFailed(std::string("cannot encode a PNG: ") + IMG_GetError());
        return;
    }
    AppendTrailer(bytes);
    if (bytes.size() > byteCap) return;
    if (!EnsureFolder()) {
        WriteFailed(std::string("cannot make the folder: ") + std::strerror(errno));
        return;
    }

    const fs::path entry = EntryPath(write.svg, write.width, write.height);
    fs::path side = entry;
    side.replace_extension("." + std::to_string(::getpid()) + '.' + std::to_string(sideFiles++) + ".tmp");
    const int descriptor = ::open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        WriteFailed(std::strerror(errno));
        return;
    }
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    std::error_code error;
    if (written && closed) fs::rename(side, entry, error);
    if (!written || !closed || error) {
        const std::string reason = error ? error.message() : std::strerror(written ? errno : writeError);
        std::error_code ignored;
        fs::remove(side, ignored);
        WriteFailed(reason);
        return;
    }
    Evict();
}

bool SvgRasterCache::EnsureFolder() {
    if (!folderReady) {
        folderReady = MakeUserOnlyFolders(folder);
        // A folder that was already there (made by hand, or by an older game) is made user-only too.
        if (folderReady) (void)::chmod(folder.c_str(), 0700);
    }
    return folderReady;
}

void SvgRasterCache::WriteFailed(const std::string& reason) {
    if (writeFailed.exchange(true)) return;
    Engine::Log::Warning("Pictures are not kept for the next start (" + folder.string() + ": " + reason + ")");
}

void SvgRasterCache::Evict() const {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (IsSideFileName(name)) {
            if (now - it->last_write_time(ignored) > AbandonedAfter) fs::remove(it->path(), ignored);
            continue;
        }
        // Anything else in the folder is not ours to delete.
        if (!IsEntryName(name) || !it->is_regular_file(ignored)) continue;
        Entry entry{it->path(), it->last_write_time(ignored), it->file_size(ignored)};
        if (ignored) continue;
        total += entry.bytes;
        entries.push_back(std::move(entry));
    }
    if (total <= byteCap) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= byteCap) break;
        std::error_code ignored;
        if (fs::remove(entry.path, ignored)) total -= entry.bytes;
    }
}

} // namespace Quorlan::Tapstride::Backends::Sdl
