/*
 * Quotes text for messages: SingleQuoted copies the name unchanged, while DoubleQuoted escapes
 * quotes, backslashes and line breaks, the same three escapes that TokenizeScriptLine reads back.
 */
#include "app/Quoting.h"

namespace Quorlan::Tapstride::App {

std::string SingleQuoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

std::string DoubleQuoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace Quorlan::Tapstride::App
