#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace Quorlan::Tapstride::Platform {

/// An append-only file of JSON objects, one per line ("JSON Lines"). Every line is written
/// whole and flushed at once, so a crash loses at most the line being written and never
/// spoils the lines before it; existing content is never rewritten.
///
/// Once the file reaches RotateAtBytes it is moved to "<file>.1" (replacing the older one) and a new file is
/// begun, so the events of a game left running for months never fill the disk.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t RotateAtBytes = 8u << 20;

    explicit JsonLinesFile(std::filesystem::path path);

    /// Appends `object` as one line. Texts that are not valid UTF-8 are repaired rather than
    /// refused, so every line stays valid JSON. Returns false (and logs once until a write
    /// succeeds again) when the file cannot be written.
    bool Append(const nlohmann::json& object);

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::ofstream stream;
    std::uintmax_t bytes = 0;
    bool failureLogged = false;
};

} // namespace Quorlan::Tapstride::Platform
