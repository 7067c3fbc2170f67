/*
 * Cuts the text in one pass from left to right that matches the separator only while no multi-byte
 * set is in G0.
 */
#include "CharSet/Iso2022Split.h"

namespace Orvane::DataModule {

std::size_t SplitIso2022(const std::string& text, const std::string& separator, TextList& list) {
    list.clear();
    // An empty separator would match at every position without moving i, so the loop below would
    // never end.
    if (separator.empty()) {
        list.push_back(text);
        return 1;
    }
    // With the separator ";" the text ESC $ B ;3ED stays one piece: the flag is set at the escape,
    // before the ";" is reached, and ESC ( B clears it.
    bool multiByteG0 = false;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\x1B') {
            if (i + 2 < text.size() && text[i + 1] == '$') {
                const char final = text[i + 2];
                if (final == '@' || final == 'A' || final == 'B' || final == '(') {
                    multiByteG0 = true;
                }
            } else if (i + 1 < text.size() && text[i + 1] == '(') {
                multiByteG0 = false;
            }
            ++i;
            continue;
        }
        if (!multiByteG0 && text.compare(i, separator.size(), separator) == 0) {
            list.emplace_back(text, start, i - start);
            i += separator.size();
            start = i;
            continue;
        }
        ++i;
    }
    list.emplace_back(text, start, std::string::npos);
    return list.size();
}

} // namespace Orvane::DataModule
