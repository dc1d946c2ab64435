/*
 * Finds a picture's natural size by reading just enough of its text or header, without decoding
 * the image. ReadImageSize picks the format by extension and passes the bytes to ReadSvgSize or
 * ReadPngSize. The SVG path is a small text scan, not an XML parse: RootElement cuts out the root
 * tag, Attribute picks values from it, and Length or ViewBoxSize turns them into numbers. The
 * views passed between these helpers point into the caller's text and own nothing. An empty
 * optional at any step means that no usable size was found there.
 */
#include "engine/res/ImageSize.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace Quorlan::Tapstride::Engine {

namespace {

std::optional<std::string_view> RootElement(std::string_view text) {
    // The root is the first "<svg" tag outside comments (the XML declaration and doctype hold none).
    std::size_t cursor = 0;
    while ((cursor = text.find('<', cursor)) != std::string_view::npos) {
        if (text.substr(cursor, 4) == "<!--") {
            std::size_t close = text.find("-->", cursor + 4);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            // Continuing after the comment's end keeps an "<svg" written inside it from being
            // taken for the root.
            cursor = close + 3;
            continue;
        }
        // The character after the four of "<svg" must end the tag name, so a longer name that
        // merely begins with svg does not match. At the end of the text the '\0' fails the test
        // too.
        char after = cursor + 4 < text.size() ? text[cursor + 4] : '\0';
        if (text.substr(cursor, 4) == "<svg" &&
            (std::isspace(static_cast<unsigned char>(after)) || after == '>' || after == '/')) {
            std::size_t end = text.find('>', cursor);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            // The slice starts at '<' and leaves out the closing '>', so later attribute searches
            // cannot run into child elements.
            return text.substr(cursor, end - cursor);
        }
        ++cursor;
    }
    return std::nullopt;
}

std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    std::size_t position = 0;
    while ((position = element.find(name, position)) != std::string_view::npos) {
        // Whitespace must come before the name. In stroke-width="2" width="40" the first "width"
        // follows a dash and is skipped, and the second gives 40.
        bool startsWord = position > 0 && std::isspace(static_cast<unsigned char>(element[position - 1]));
        std::size_t cursor = position + name.size();
        while (cursor < element.size() && std::isspace(static_cast<unsigned char>(element[cursor]))) {
            ++cursor;
        }
        if (startsWord && cursor < element.size() && element[cursor] == '=') {
            ++cursor;
            while (cursor < element.size() && std::isspace(static_cast<unsigned char>(element[cursor]))) {
                ++cursor;
            }
            if (cursor < element.size() && (element[cursor] == '"' || element[cursor] == '\'')) {
                char quote = element[cursor];
                std::size_t close = element.find(quote, cursor + 1);
                if (close != std::string_view::npos) {
                    return element.substr(cursor + 1, close - cursor - 1);
                }
            }
            // The name was followed by '=' but no complete quoted value, so the search ends here
            // instead of trying a later match.
            return std::nullopt;
        }
        // The cursor is already past this match, so the loop moves forward on each round.
        position = cursor;
    }
    return std::nullopt;
}

/// A length in user units: "120", "120.5" or "120px". Percentages and other units have no natural size.
std::optional<float> Length(std::string_view text) {
    // from_chars does not skip leading whitespace, so it is removed first.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || value <= 0) {
        return std::nullopt;
    }
    // What the number left over is the unit: "120px" gives 120 and "px", which passes, while "50%"
    // leaves "%" and is refused.
    std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) {
        unit.remove_suffix(1);
    }
    if (!unit.empty() && unit != "px") {
        return std::nullopt;
    }
    return value;
}

std::optional<ImageSize> ViewBoxSize(std::string_view viewBox) {
    std::string numbers(viewBox);
    // Commas and whitespace both separate the four numbers, so one form is enough for the loop
    // below: "0 0 24,32" becomes "0 0 24 32" and yields 24 by 32.
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    float values[4] = {};
    const char* cursor = numbers.data();
    const char* end = numbers.data() + numbers.size();
    for (float& value : values) {
        while (cursor < end && std::isspace(static_cast<unsigned char>(*cursor))) {
            ++cursor;
        }
        auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc()) {
            return std::nullopt;
        }
        cursor = next;
    }
    // The first two values are the origin and may be zero or negative. Only the last two, width
    // and height, must be positive.
    if (values[2] <= 0 || values[3] <= 0) {
        return std::nullopt;
    }
    return ImageSize{values[2], values[3]};
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t offset) {
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended where char
    // is signed, which would set the upper bits of the result.
    auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])); };
    // The most significant byte comes first: 00 00 01 00 gives 256. The caller must have checked
    // that four bytes exist from offset on.
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

std::string LowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

} // namespace

std::optional<ImageSize> ReadSvgSize(std::string_view svgText) {
    auto root = RootElement(svgText);
    if (!root) {
        return std::nullopt;
    }
    auto width = Attribute(*root, "width");
    auto height = Attribute(*root, "height");
    // The attributes count only as a pair. With width="100%" and height="50" Length refuses the
    // width, so the size comes from the viewBox even though the height is readable.
    if (width && height) {
        auto w = Length(*width);
        auto h = Length(*height);
        if (w && h) {
            return ImageSize{*w, *h};
        }
    }
    if (auto viewBox = Attribute(*root, "viewBox")) {
        return ViewBoxSize(*viewBox);
    }
    return std::nullopt;
}

std::optional<ImageSize> ReadPngSize(std::string_view fileBytes) {
    // 8-byte signature, then the IHDR chunk: length (4), type "IHDR" (4), width (4), height (4).
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // The length test comes first because the reads below reach byte 23: width takes bytes 16 to
    // 19 and height 20 to 23.
    if (fileBytes.size() < 24 || fileBytes.substr(0, 8) != signature || fileBytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    std::uint32_t width = BigEndian32(fileBytes, 16);
    std::uint32_t height = BigEndian32(fileBytes, 20);
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    return ImageSize{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::string extension = LowerExtension(file);
    if (extension == ".png") {
        std::string header(24, '\0');
        stream.read(header.data(), static_cast<std::streamsize>(header.size()));
        // A file shorter than 24 bytes leaves zero padding at the end; cutting to the count
        // actually read lets ReadPngSize refuse it by length.
        header.resize(static_cast<std::size_t>(stream.gcount()));
        return ReadPngSize(header);
    }
    if (extension == ".svg") {
        std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        return ReadSvgSize(text);
    }
    return std::nullopt;
}

} // namespace Quorlan::Tapstride::Engine
