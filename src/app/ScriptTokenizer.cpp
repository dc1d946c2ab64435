/*
 * Scans a line once from left to right, with i at the next unread character. Each pass skips a
 * space, stops at a comment, or reads one quoted or plain word and appends it.
 */
#include "app/ScriptTokenizer.h"

#include <stdexcept>

namespace Quorlan::Tapstride::App {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

std::vector<std::string> TokenizeScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word begins, so a#b stays one word.
        if (line[i] == '#') break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    // A backslash as the last character leaves closed false, so it is reported as
                    // an unclosed quote.
                    if (i >= line.size()) break;
                    char escaped = line[i++];
                    if (escaped == 'n') {
                        word += '\n';
                    } else if (escaped == '"' || escaped == '\\') {
                        word += escaped;
                    } else {
                        throw std::invalid_argument(std::string("unknown escape \\") + escaped + " in quotes");
                    }
                    continue;
                }
                word += c;
            }
            if (!closed) throw std::invalid_argument("unclosed quote");
            // "a"b would silently become two words; a quoted word must end where the quote does.
            if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
                throw std::invalid_argument("a closing quote must be followed by a space");
            }
        } else {
            // Quotes and backslashes inside a plain word are ordinary characters: a"b is one word
            // of three characters.
            while (i < line.size() && !IsSpace(line[i]))
                word += line[i++];
        }
        // An empty pair of quotes adds an empty word, so it still counts as an argument.
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace Quorlan::Tapstride::App
