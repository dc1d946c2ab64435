/*
 * Makes a uniquely named folder on construction and deletes its tree on destruction.
 */
#include "support/TestFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace promotest {

TestFolder::TestFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "promo-test-XXXXXX").string();
    // Replaces the X's in place, so the path is stored only afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    m_path = pattern;
}

TestFolder::~TestFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace promotest
