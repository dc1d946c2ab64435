#pragma once

#include <string>

namespace promotest {

struct Answer {
    bool connected = false;  // false: TLS refused, nothing listening, or timed out
    int status = 0;
    std::string body;
};

// One form POST to the redemption path on 127.0.0.1, trusting only `caFile`.
Answer postForm(int port, const std::string& caFile, const std::string& body,
                const std::string& contentType = "application/x-www-form-urlencoded");
std::string redeemForm(const std::string& code, const std::string& deviceId);

}  // namespace promotest
