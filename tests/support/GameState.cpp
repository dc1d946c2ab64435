#include "support/GameState.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "accessories/AccessoriesManagement.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "persistence/SQLConnection.h"
#include "shop/UpgradeManagement.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {

void ForgetSavedGame() {
    Config::GameSession::Get().Drop<Skins::SkinManagement, Accessories::AccessoriesManagement,
                                    Tokens::TokensManagement, Shop::UpgradeManagement, SQL::SQLConnection>();
    Config::Settings::Instance().Table(nullptr);
}

std::filesystem::path MakeTemporaryFolder(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

} // namespace Quorlan::Tapstride::Testing
