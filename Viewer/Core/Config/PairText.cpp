/*
 * Converts between pairs and their "|" text: "a|1|b" splits into (a, 1) and (b, empty). Nothing is
 * escaped, so an item must not contain "|".
 */
#include "Core/Config/PairText.h"

#include <wx/tokenzr.h>

TextPairs SplitPairText(const wxString& text) {
    TextPairs pairs;
    wxStringTokenizer items(text, wxS("|"));
    while (items.HasMoreTokens()) {
        const wxString key = items.GetNextToken();
        const wxString value = items.HasMoreTokens() ? items.GetNextToken() : wxString();
        pairs.emplace_back(key, value);
    }
    return pairs;
}

wxString JoinPairText(const TextPairs& pairs) {
    wxString text;
    for (const auto& [key, value] : pairs)
        text << key << wxS("|") << value << wxS("|");
    return text;
}
