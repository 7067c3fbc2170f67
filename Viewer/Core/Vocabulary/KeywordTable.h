#pragma once

#include "Core/Vocabulary/VeloKeyword.h"

#include <cstddef>

// One row of a keyword set: a number and the keyword that stands for it. The conversions of the
// sets walk such tables in their fixed order.
struct KeywordRow {
    int value;
    const VeloKeyword* keyword;
};

// The keyword of a number, or null when the set has no row for it.
template <std::size_t N> const VeloKeyword* FindKeyword(const KeywordRow (&rows)[N], int value) {
    for (const KeywordRow& row : rows) {
        if (row.value == value) {
            return row.keyword;
        }
    }
    return nullptr;
}

// The number of the first row whose key equals the text (same length, same characters, case
// counting), or the fallback.
template <std::size_t N>
int FindKeywordValue(const KeywordRow (&rows)[N], const wxString& key, int fallback) {
    for (const KeywordRow& row : rows) {
        if (row.keyword->GetKey() == key) {
            return row.value;
        }
    }
    return fallback;
}
