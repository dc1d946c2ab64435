#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace Quorlan::Tapstride::Testing {

/// A fresh, empty folder under the system's temporary folder, removed with everything in it when the object
/// goes: also when a test took permissions away inside it, and when an assertion ended the test early.
/// The name is unique (mkdtemp), so programs that ctest runs side by side never share one.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view prefix = "tapstride-test") : folder(Make(prefix)) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        GiveBackPermissions(folder);
        std::filesystem::remove_all(folder, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return folder; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& child) const { return folder / child; }

private:
    static std::filesystem::path Make(std::string_view prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + pattern);
        return pattern;
    }

    /// Folders a test made unreadable or unwritable would otherwise stay behind.
    static void GiveBackPermissions(const std::filesystem::path& root) {
        std::error_code ignored;
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::recursive_directory_iterator entry(root, ignored), end;
        for (; entry != end; entry.increment(ignored)) {
            if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
                std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
        }
    }

    std::filesystem::path folder;
};

} // namespace Quorlan::Tapstride::Testing
