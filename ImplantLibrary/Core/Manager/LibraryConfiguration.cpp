/*
 * Splits the text into lines in one pass and gathers their pairs in a map; spaces around keys and
 * values are kept.
 */
#include "Manager/LibraryConfiguration.h"

#include <algorithm>

namespace ImplantLibrary {

std::map<std::string, std::string> ParseLibraryConfiguration(const std::string& text) {
    std::map<std::string, std::string> configuration;
    size_t start = 0;
    while (start < text.size()) {
        // After the last line feed, find gives npos, so min takes the text's size and start passes
        // it, ending the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (line == "[CONFIG]" || equals == std::string::npos) {
            continue;
        }
        std::string value = line.substr(equals + 1);
        if (!value.empty() && value.back() == '\r') {
            value.pop_back();
        }
        configuration[line.substr(0, equals)] = value;
    }
    return configuration;
}

} // namespace ImplantLibrary
