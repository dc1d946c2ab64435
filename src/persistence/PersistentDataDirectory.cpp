/*
 * Asks the current platform services at each call, so the answer follows whichever are installed
 * then.
 */
#include "persistence/PersistentDataDirectory.h"

#include "platform/Services.h"
#include "platform/storage/IDataDirectory.h"

namespace Quorlan::Tapstride::SQL {

std::filesystem::path PersistentDataDirectory() {
    return Platform::Services::Current().DataDirectory().Path();
}

} // namespace Quorlan::Tapstride::SQL
