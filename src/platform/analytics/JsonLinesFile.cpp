#include "platform/analytics/JsonLinesFile.h"

#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Platform {

namespace {

/// True when the file's last line was cut short (a crash or a full disk in mid-write); the
/// next line then starts on a fresh line instead of gluing itself to the broken one.
bool EndsInsideLine(const std::filesystem::path& path) {
    std::ifstream existing(path, std::ios::binary | std::ios::ate);
    if (!existing || existing.tellg() <= 0) return false;
    existing.seekg(-1, std::ios::end);
    return existing.get() != '\n';
}

} // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path file) : path(std::move(file)) {}

bool JsonLinesFile::Append(const nlohmann::json& object) {
    std::string line = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    if (stream.is_open() && bytes >= RotateAtBytes) {
        stream.close();
        std::filesystem::path older = path;
        older += ".1";
        std::error_code ignored;
        std::filesystem::rename(path, older, ignored);
    }
    if (!stream.is_open()) {
        stream.clear();
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        bytes = error ? 0 : size;
        if (EndsInsideLine(path)) line.insert(line.begin(), '\n');
        stream.open(path, std::ios::out | std::ios::app | std::ios::binary);
    }
    if (stream.is_open()) {
        stream.write(line.data(), static_cast<std::streamsize>(line.size()));
        stream.flush();
        bytes += line.size();
    }
    if (stream.is_open() && stream.good()) {
        failureLogged = false;
        return true;
    }
    // Reopen next time: the folder may come back (or the disk free up) while the game runs.
    stream.close();
    if (!failureLogged) Engine::Log::Error("cannot write event log " + path.string());
    failureLogged = true;
    return false;
}

} // namespace Quorlan::Tapstride::Platform
