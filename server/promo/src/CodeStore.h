#pragma once

#include "CodeRecord.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace promo {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where codes and redemptions live. Every method may be called from several threads at once, and
// several processes may share one database: redeem() is one transaction, so two requests never take
// the same use of a code, and a device never redeems a code twice.
class CodeStore {
public:
    virtual ~CodeStore() = default;

    // Answers in this order: no such code, this device has it already, switched off / expired / used up,
    // else the reward, counted in the same step.
    virtual Redemption redeem(const std::string& code, const std::string& deviceHash, std::int64_t now) = 0;

    // Throws StoreError when the code exists already.
    virtual void create(const CodeRecord& record) = 0;
    virtual std::vector<CodeRecord> list() = 0;
    // False when there is no such code.
    virtual bool deactivate(const std::string& code) = 0;
};

}  // namespace promo
