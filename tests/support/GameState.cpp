/*
 * Drops the open session's managers and database connection, detaches the settings from their
 * table and resets the load gate, so that one test process can go through loading a saved game
 * more than once.
 */
#include "support/GameState.h"

#include "accessories/AccessoriesManagement.h"
#include "config/GameSession.h"
#include "config/Settings.h"
#include "save/LoadGate.h"
#include "persistence/SQLConnection.h"
#include "shop/UpgradeManagement.h"
#include "skins/SkinManagement.h"
#include "tokens/TokensManagement.h"

namespace Quorlan::Tapstride::Testing {

void ForgetSavedGame() {
    Config::GameSession::Get().Drop<Skins::SkinManagement, Accessories::AccessoriesManagement,
                                    Tokens::TokensManagement, Shop::UpgradeManagement, SQL::SQLConnection>();
    Config::Settings::Instance().Table(nullptr);
    Save::LoadGate::Reset();
}

} // namespace Quorlan::Tapstride::Testing
