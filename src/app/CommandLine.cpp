/*
 * Turns the program's arguments into LaunchOptions, or throws CommandLineError with a message that
 * names the argument at fault. Each argument is split into a name and an optional inline value,
 * looked up in a fixed table, checked for repetition and for a missing or unwanted value, and then
 * applied. Rules that involve two options are checked after the loop, so the order of the
 * arguments does not matter. FramesBeforeStop later derives from the parsed options how long a run
 * lasts.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/RunLimits.h"

namespace Quorlan::Tapstride::App {
namespace {

// Identifies an option apart from its spelling, so two spellings can share one meaning.
enum class Option { Help, Version, Headless, DataDirectory, CacheDirectory, Script, Screenshot, Frames, Renderer };

struct OptionDefinition {
    std::string_view name;
    Option option;
    // Decides whether the parser reads a value for the option or refuses one.
    bool takesValue;
};

// A new option needs a row here and a case in Apply; the help text is written separately in
// UsageText.
constexpr OptionDefinition Options[] = {
    {"--help", Option::Help, false},
    {"-h", Option::Help, false},
    {"--version", Option::Version, false},
    {"--headless", Option::Headless, false},
    {"--data-dir", Option::DataDirectory, true},
    {"--cache-dir", Option::CacheDirectory, true},
    {"--script", Option::Script, true},
    {"--screenshot", Option::Screenshot, true},
    {"--frames", Option::Frames, true},
    {"--renderer", Option::Renderer, true},
};

// Matches the whole name exactly, so abbreviations are unknown options. The pointer refers to the
// constant table and stays valid; null means no such option.
const OptionDefinition* FindOption(std::string_view name) {
    for (const OptionDefinition& definition : Options) {
        if (definition.name == name) return &definition;
    }
    return nullptr;
}

int ParseFrameCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12x" parses as 12 but stops before the x. A number too
    // large for an int sets the error, and a leading plus sign is not accepted by from_chars.
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > MaximumFrames) {
        throw CommandLineError("--frames needs a whole number from 1 to " + std::to_string(MaximumFrames) + ", not '" +
                               std::string(text) + "'");
    }
    return value;
}

Backends::Sdl::RendererChoice ParseRenderer(std::string_view text) {
    if (auto choice = Backends::Sdl::ParseRendererChoice(text)) return *choice;
    throw CommandLineError("--renderer needs auto, accelerated or software, not '" + std::string(text) + "'");
}

// For options that take no value, the value arrives empty and is ignored. Frames and Renderer can
// still throw here, when their text does not parse.
void Apply(LaunchOptions& options, Option option, std::string_view value) {
    switch (option) {
    case Option::Help: options.showHelp = true; break;
    case Option::Version: options.showVersion = true; break;
    case Option::Headless: options.headless = true; break;
    case Option::DataDirectory: options.dataDirectory = std::filesystem::path(value); break;
    case Option::CacheDirectory: options.cacheDirectory = std::filesystem::path(value); break;
    case Option::Script: options.script = std::filesystem::path(value); break;
    case Option::Screenshot: options.screenshot = std::filesystem::path(value); break;
    case Option::Frames: options.frames = ParseFrameCount(value); break;
    case Option::Renderer: options.renderer = ParseRenderer(value); break;
    }
}

} // namespace

LaunchOptions ParseCommandLine(std::span<const std::string_view> arguments) {
    LaunchOptions options;
    std::vector<Option> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        std::string_view name = argument;
        std::optional<std::string_view> inlineValue;
        // Splits at the first equals sign only, so "--data-dir=a=b" gives the value "a=b". A
        // single-dash argument is not split: "-h=1" is looked up whole and is unknown.
        if (auto equals = argument.find('='); argument.starts_with("--") && equals != std::string_view::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const OptionDefinition* definition = FindOption(name);
        if (definition == nullptr) {
            // Without a leading dash it is a stray word rather than a misspelt option, so it gets
            // its own message.
            if (!argument.starts_with('-')) {
                throw CommandLineError("unexpected argument '" + std::string(argument) + "'");
            }
            throw CommandLineError("unknown option '" + std::string(name) + "'");
        }
        // Compares options, not spellings, so "--help -h" is refused as well, and the message
        // shows the second spelling.
        for (Option earlier : seen) {
            // The same option twice is almost always a mistake in a script or a test (which value was meant?).
            if (earlier == definition->option) throw CommandLineError(std::string(definition->name) + " is given twice");
        }
        seen.push_back(definition->option);

        std::string_view value;
        if (definition->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Stepping the index here consumes the value, so the loop does not read it again
                // as an option.
                value = arguments[++i];
            } else {
                throw CommandLineError(std::string(definition->name) + " needs a value");
            }
            // Catches both "--script=" and an empty separate argument. An empty path would
            // otherwise look the same as an option that was not given, because later checks test
            // the paths with empty().
            if (value.empty()) throw CommandLineError(std::string(definition->name) + " needs a value");
        } else if (inlineValue) {
            throw CommandLineError(std::string(definition->name) + " takes no value");
        }
        Apply(options, definition->option, value);
    }
    if (!options.script.empty() && options.frames) {
        // A script says itself how long it runs.
        throw CommandLineError("--frames cannot be combined with --script");
    }
    return options;
}

// The first match wins: a script sets its own length, then an explicit frame count, then the
// default for a lone screenshot. With "--screenshot a.png --frames 5" the result is 5; without
// --frames it is DefaultScreenshotFrames. An empty result without a script means the run has no
// frame limit.
std::optional<int> FramesBeforeStop(const LaunchOptions& options) {
    if (!options.script.empty()) return std::nullopt;
    if (options.frames) return options.frames;
    if (!options.screenshot.empty()) return DefaultScreenshotFrames;
    return std::nullopt;
}

// An empty program name falls back to "tapstride". The default frame count is inserted from the
// constant, so the text follows when that changes.
std::string UsageText(std::string_view programName) {
    std::string name(programName.empty() ? "tapstride" : programName);
    return "Usage: " + name +
           " [options]\n"
           "\n"
           "Starts Tapstride, the idle tapping game.\n"
           "\n"
           "Options:\n"
           "  -h, --help           show this text and exit\n"
           "      --version        show the version and exit\n"
           "      --data-dir DIR   keep saves and the log in DIR\n"
           "                       (default: $XDG_DATA_HOME/tapstride or ~/.local/share/tapstride)\n"
           "      --cache-dir DIR  keep the window's large pictures in DIR, to start faster next time\n"
           "                       (default: $XDG_CACHE_HOME/tapstride or ~/.cache/tapstride)\n"
           "      --headless       run without a window or sound, at a fixed 1/60 s per frame\n"
           "      --script FILE    drive the game from an automation script, then exit\n"
           "                       (the clock is a controllable clock starting at the real time)\n"
           "      --screenshot FILE\n"
           "                       save a PNG of the last frame and exit: after the script, or else\n"
           "                       after --frames frames (default " +
           std::to_string(DefaultScreenshotFrames) +
           ")\n"
           "      --frames N       run N frames, then exit (not with --script)\n"
           "      --renderer auto|accelerated|software\n"
           "                       how the window is drawn (default: $TAPSTRIDE_RENDERER, else auto:\n"
           "                       accelerated unless the GPU driver draws on the CPU)\n"
           "\n"
           "Exit status: 0 on success, 1 when the game cannot start or a script fails, 2 on a bad command line.\n";
}

} // namespace Quorlan::Tapstride::App
