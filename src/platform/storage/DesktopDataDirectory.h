#pragma once

#include <filesystem>

#include "platform/storage/IDataDirectory.h"

namespace Quorlan::Tapstride::Platform {

/// The data directory of a desktop install: "$XDG_DATA_HOME/tapstride", or
/// "~/.local/share/tapstride" when XDG_DATA_HOME is unset, empty or relative (the XDG rule),
/// or the folder given on the command line with --data-dir. The folder is created when the
/// object is made; failing that throws, because the game cannot run without it.
class DesktopDataDirectory final : public IDataDirectory {
public:
    /// Uses `overridePath` when it is not empty, else the XDG location.
    explicit DesktopDataDirectory(const std::filesystem::path& overridePath = {});

    /// The XDG location for these environment values (either may be null). Throws
    /// std::runtime_error when neither gives an absolute folder.
    [[nodiscard]] static std::filesystem::path DefaultPath(const char* xdgDataHome, const char* home);

    [[nodiscard]] const std::filesystem::path& Path() const override { return path; }
    [[nodiscard]] bool FileExists(const std::filesystem::path& file) const override;
    void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool DeleteFile(const std::filesystem::path& file) override;

private:
    [[nodiscard]] std::filesystem::path Resolve(const std::filesystem::path& file) const;

    std::filesystem::path path;
};

} // namespace Quorlan::Tapstride::Platform
