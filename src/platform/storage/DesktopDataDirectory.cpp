#include "platform/storage/DesktopDataDirectory.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace Quorlan::Tapstride::Platform {

namespace {

constexpr const char* FolderName = "tapstride";

bool IsAbsoluteSetting(const char* value) {
    return value != nullptr && value[0] != '\0' && fs::path(value).is_absolute();
}

} // namespace

fs::path DesktopDataDirectory::DefaultPath(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored, so the game never
    // saves into whatever folder it happened to be started from.
    if (IsAbsoluteSetting(xdgDataHome)) return fs::path(xdgDataHome) / FolderName;
    if (IsAbsoluteSetting(home)) return fs::path(home) / ".local" / "share" / FolderName;
    throw std::runtime_error("no data directory: neither XDG_DATA_HOME nor HOME names an absolute folder");
}

DesktopDataDirectory::DesktopDataDirectory(const fs::path& overridePath)
    : path(overridePath.empty() ? DefaultPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                : fs::absolute(overridePath).lexically_normal()) {
    fs::create_directories(path);
    if (!fs::is_directory(path)) {
        throw fs::filesystem_error("data directory is not a folder", path,
                                   std::make_error_code(std::errc::not_a_directory));
    }
}

fs::path DesktopDataDirectory::Resolve(const fs::path& file) const {
    return file.is_absolute() ? file : path / file;
}

bool DesktopDataDirectory::FileExists(const fs::path& file) const {
    std::error_code ignored;
    return fs::is_regular_file(Resolve(file), ignored);
}

void DesktopDataDirectory::MoveFile(const fs::path& from, const fs::path& to) {
    fs::path source = Resolve(from);
    fs::path target = Resolve(to);
    std::error_code error;
    fs::rename(source, target, error);
    if (!error) return;
    if (error != std::errc::cross_device_link) throw fs::filesystem_error("cannot move file", source, target, error);
    // Another file system: copy (itself safe against a half-written target), then remove.
    CopyFile(source, target);
    fs::remove(source);
}

void DesktopDataDirectory::CopyFile(const fs::path& from, const fs::path& to) {
    fs::path source = Resolve(from);
    fs::path target = Resolve(to);
    // The copy goes to a side file and is renamed over the target, so a crash in the middle
    // never leaves a half-copied backup in place of the previous good one.
    fs::path partial = target;
    partial += ".partial";
    try {
        fs::copy_file(source, partial, fs::copy_options::overwrite_existing);
        fs::rename(partial, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

bool DesktopDataDirectory::DeleteFile(const fs::path& file) {
    return fs::remove(Resolve(file));
}

} // namespace Quorlan::Tapstride::Platform
