/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with its contents
 * on destruction.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Quorlan::Tapstride::Bench {

/// A fresh temporary folder for one benchmark's files, removed with it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tapstride-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so pattern holds the real path
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

} // namespace Quorlan::Tapstride::Bench
