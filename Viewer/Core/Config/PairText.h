#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

// The map form of settings: one text of pairs, every item followed by "|" (key, "|", value, "|",
// key, "|", value, "|"...).
using TextPairs = std::vector<std::pair<wxString, wxString>>;

// The pairs of such a text, split at "|" as the toolkit's tokenizer does by default: an empty item
// between two "|" counts, a trailing "|" adds none. A key left without a value gets an empty one.
TextPairs SplitPairText(const wxString& text);
// The text of the pairs, in their order.
wxString JoinPairText(const TextPairs& pairs);
