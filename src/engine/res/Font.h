#pragma once

#include <filesystem>
#include <string>

namespace Quorlan::Tapstride::Engine {

/// A typeface by name ("RobotoSlab-Regular"); draw commands carry the name, the backend opens the file.
struct Font {
    std::string name;
    std::filesystem::path file;
    /// The file does not exist; text still carries the name and the backend falls back to its default face.
    bool missing = false;
};

} // namespace Quorlan::Tapstride::Engine
