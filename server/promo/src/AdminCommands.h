#pragma once

#include "CodeStore.h"

#include <ostream>
#include <string>
#include <vector>

namespace promo {

// The admin's verbs on the code table: create, list, deactivate, export. `args` are what follows the
// verb on the command line once the storage options are taken out. Returns the exit status; errors
// go to `err` in words an admin can act on.
int runAdminCommand(const std::string& verb, const std::vector<std::string>& args, CodeStore& store,
                    std::ostream& out, std::ostream& err);

// "2027-01-31" (midnight UTC) or Unix seconds.
std::optional<std::int64_t> parseExpiry(const std::string& text);

}  // namespace promo
