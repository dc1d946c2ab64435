/*
 * Rewrites the opening tag of an SVG text so that the drawing is stretched over a requested pixel
 * size. StretchSvgTo finds the span of the tag's attributes, takes the drawing's coordinate box
 * from viewBox or else from Engine::ReadSvgSize, cuts the old sizing attributes out and puts fresh
 * ones in front. Positions are plain indexes into the text that was searched, so they hold only
 * for that text and only until it is edited. Everything outside the attribute span is copied
 * through unchanged.
 */
#include "backends/sdl/SvgSizing.h"

#include <charconv>
#include <system_error>

#include "engine/res/ImageSize.h"

namespace Quorlan::Tapstride::Backends::Sdl {

namespace {

// For "<svg a='1'/>" begin is 4 and end is 10, the index of the slash; keeping the slash out of
// the span lets a self-closing tag stay self-closing after the rewrite.
struct RootTag {
    std::size_t begin = 0; // index of the first attribute character (just after "<svg")
    std::size_t end = 0;   // index of the closing '>' (or of "/>")
};

// The colon counts as part of a name, so a prefixed attribute such as "x:width" is read whole and
// does not match "width".
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

std::optional<RootTag> FindRootTag(std::string_view svg) {
    std::size_t at = 0;
    while ((at = svg.find("<svg", at)) != std::string_view::npos) {
        std::size_t after = at + 4;
        // Rejects longer element names that merely start with "svg"; the search then resumes
        // behind the match.
        if (after < svg.size() && !IsNameChar(svg[after])) {
            char quote = 0;
            for (std::size_t i = after; i < svg.size(); ++i) {
                char c = svg[i];
                // Inside quotes a '>' is plain text, and only the same kind of quote that opened
                // the value closes it.
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    // For "<svg/>" both indexes become 4, an empty span; the i > after test keeps
                    // end from falling before begin.
                    std::size_t end = (i > after && svg[i - 1] == '/') ? i - 1 : i;
                    return RootTag{after, end};
                }
            }
            return std::nullopt;
        }
        at = after;
    }
    return std::nullopt;
}

struct Attribute {
    std::size_t begin = 0; // start of the name
    std::size_t end = 0;   // one past the closing quote
    std::string value;
};

/// Finds attribute `name` inside [tag.begin, tag.end).
std::optional<Attribute> FindAttribute(std::string_view svg, const RootTag& tag, std::string_view name) {
    std::size_t i = tag.begin;
    while (i < tag.end) {
        while (i < tag.end && !IsNameChar(svg[i])) {
            ++i;
        }
        std::size_t nameBegin = i;
        while (i < tag.end && IsNameChar(svg[i])) {
            ++i;
        }
        std::string_view found = svg.substr(nameBegin, i - nameBegin);
        while (i < tag.end && (svg[i] == ' ' || svg[i] == '\t' || svg[i] == '\n' || svg[i] == '\r')) {
            ++i;
        }
        // A name without '=' has no value to skip, so scanning goes on with the next name.
        if (i >= tag.end || svg[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.end && svg[i] != '"' && svg[i] != '\'') {
            ++i;
        }
        if (i >= tag.end) {
            return std::nullopt;
        }
        char quote = svg[i++];
        std::size_t valueBegin = i;
        // Values are jumped over whole, so text like width= inside another attribute's value is
        // not mistaken for an attribute.
        while (i < tag.end && svg[i] != quote) {
            ++i;
        }
        if (i >= tag.end) {
            return std::nullopt;
        }
        std::string value(svg.substr(valueBegin, i - valueBegin));
        ++i;
        // Compared only once the value is consumed, as the returned end must lie past the closing
        // quote for the caller to erase the attribute in one piece.
        if (found == name) {
            return Attribute{nameBegin, i, value};
        }
    }
    return std::nullopt;
}

std::string_view SkipSpaces(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    return text;
}

// from_chars, not strtof or streams: the game switches the process locale to the
// player's, and SVG numbers always use a dot.
bool ParseNumber(std::string_view& text, float& value) {
    // from_chars accepts a leading minus but no plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) {
        return false;
    }
    // Moves the view to the first character that is not part of the number: "10,20" yields 10 and
    // leaves ",20" for the next call.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

struct ViewBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// Reads x, y, width and height in that order, separated by spaces, one comma or both: "0,0 24, 12"
// gives a box 24 wide and 12 high. Text after the fourth number is ignored.
std::optional<ViewBox> ParseViewBox(const std::string& text) {
    std::string_view rest = text;
    ViewBox box;
    for (float* field : {&box.x, &box.y, &box.width, &box.height}) {
        rest = SkipSpaces(rest);
        if (!rest.empty() && rest.front() == ',') {
            rest = SkipSpaces(rest.substr(1));
        }
        if (!ParseNumber(rest, *field)) {
            return std::nullopt;
        }
    }
    // A box without area cannot be scaled to a size, so it counts as unreadable.
    if (box.width <= 0 || box.height <= 0) {
        return std::nullopt;
    }
    return box;
}

// to_chars ignores the locale, like from_chars above, and writes the shortest text that reads back
// as the same float.
std::string FormatNumber(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

} // namespace

std::optional<std::string> StretchSvgTo(std::string_view svg, int width, int height) {
    auto tag = FindRootTag(svg);
    if (!tag || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    auto viewBoxText = FindAttribute(svg, *tag, "viewBox");
    // A viewBox that does not parse is treated like an absent one and falls back to the declared
    // size.
    std::optional<ViewBox> viewBox = viewBoxText ? ParseViewBox(viewBoxText->value) : std::nullopt;
    if (!viewBox) {
        // Without a viewBox the drawing lives in the declared width x height.
        auto size = Engine::ReadSvgSize(svg);
        if (!size) {
            return std::nullopt;
        }
        viewBox = ViewBox{0, 0, size->width, size->height};
    }

    // Drop the sizing attributes and write our own at the start of the tag.
    std::string attributes(svg.substr(tag->begin, tag->end - tag->begin));
    // The copy starts at index 0, so the span is rebased; tag still refers to svg.
    RootTag local{0, attributes.size()};
    for (std::string_view name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        if (auto found = FindAttribute(attributes, local, name)) {
            attributes.erase(found->begin, found->end - found->begin);
            // Erasing shortens the string, and the next search must not run past its new end.
            local.end = attributes.size();
        }
    }
    // With "none" the two axes scale independently: a 24 x 24 box shown at 48 x 24 is doubled
    // across and unchanged down.
    std::string sizing = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                         "\" viewBox=\"" + FormatNumber(viewBox->x) + ' ' + FormatNumber(viewBox->y) + ' ' +
                         FormatNumber(viewBox->width) + ' ' + FormatNumber(viewBox->height) +
                         "\" preserveAspectRatio=\"none\"";

    std::string result;
    result.reserve(svg.size() + 96);
    result.append(svg.substr(0, tag->begin));
    result.append(sizing);
    result.append(attributes);
    // Starts at the '>' or "/>" itself, so the tag is closed the way it was.
    result.append(svg.substr(tag->end));
    return result;
}

} // namespace Quorlan::Tapstride::Backends::Sdl
