/*
 * Finds code point boundaries by skipping continuation bytes instead of decoding, so malformed
 * text is neither rejected nor repaired. Offsets and lengths are in bytes.
 */
#include "engine/ui/text/Utf8.h"

namespace Quorlan::Tapstride::Engine::Utf8 {

namespace {
// The top two bits of a continuation byte are 10: 0xA9 & 0xC0 is 0x80.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
} // namespace

std::size_t CodePointLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return 0;
    std::size_t length = 1;
    while (offset + length < text.size() && IsContinuation(static_cast<unsigned char>(text[offset + length])))
        ++length;
    return length;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CodePointLength(text, offset))
        ++count;
    return count;
}

// For the bytes 61 C3 A9 and offset 3, it steps to 2, sees a continuation byte and stops at 1.
// Offsets past the end count from the end.
std::size_t PreviousBoundary(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    if (offset > text.size()) offset = text.size();
    --offset;
    while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset])))
        --offset;
    return offset;
}

} // namespace Quorlan::Tapstride::Engine::Utf8
