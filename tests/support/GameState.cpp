#include "support/GameState.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "accessories/AccessoriesManagement.h"
#include "config/Settings.h"
#include "save/LoadGate.h"
#include "persistence/SQLConnection.h"
#include "shop/UpgradeManagement.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {

void ForgetGameState() {
    // The collections hold sprites from the assets folder, so they go before it can change.
    Skins::SkinManagement::ResetInstance();
    Accessories::AccessoriesManagement::ResetInstance();
    Tokens::TokensManagement::ResetInstance();
    Shop::UpgradeManagement::ResetInstance();
    SQL::SQLConnection::ResetInstance();
    Config::Settings::Instance().Table(nullptr);
    Save::LoadGate::Reset();
}

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

} // namespace Quorlan::Tapstride::Testing
