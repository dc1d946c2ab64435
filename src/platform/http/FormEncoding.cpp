/*
 * Turns form fields into a request body, keeping their order and any repeated names. Names and
 * values are escaped alike, so a '&' or '=' inside them cannot be taken for a separator.
 */
#include "platform/http/FormEncoding.h"

#include <string_view>

namespace Quorlan::Tapstride::Platform {

namespace {

void AppendEncoded(std::string& out, std::string_view text) {
    constexpr char hex[] = "0123456789ABCDEF";
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first, then low: '&' is 0x26 and becomes "%26".
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
}

} // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty name and value add '=', so the body is empty only before the first field.
        if (!body.empty()) body += '&';
        AppendEncoded(body, name);
        body += '=';
        AppendEncoded(body, value);
    }
    return body;
}

} // namespace Quorlan::Tapstride::Platform
