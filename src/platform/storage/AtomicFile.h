#pragma once

#include <filesystem>
#include <string_view>

namespace Quorlan::Tapstride::Platform {

/// Replaces the file at `path` with `content` so that a reader (or the next launch after a
/// crash) sees either the old content or the new, never a mixture: the content is written
/// and flushed to a side file that is then renamed over the target. Throws
/// std::filesystem::filesystem_error when it cannot, leaving the old file as it was.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

} // namespace Quorlan::Tapstride::Platform
