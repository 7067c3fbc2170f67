#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The line reader shared by the look-up table, histogram and kernel text files. A line holds at most
// size - 1 characters (a longer one continues as the next line); tabs and line breaks count as blanks;
// '#', '/' and ';' start a comment; blanks are trimmed and runs of blanks collapsed.

// False at the end of the file; an empty `buffer` is an empty line.
bool ReadTextLine(char* buffer, size_t size, FILE* file);
// The first integer of the next line that begins with one, or `defaultValue` at the end of the file.
int ReadTextInt(char* buffer, size_t size, FILE* file, int defaultValue);
// `count` integers from the next non-empty line, one blank apart; numbers beyond count are ignored.
bool ReadTextInts(char* buffer, size_t size, FILE* file, int* values, int count);
// A UTF-8 path opened for reading; null when it can't be.
FILE* OpenTextFile(const std::string& path);
// The text of a look-up table or histogram file: each header value on the line after its "# <label>",
// then the entries between "# <name> coefficients start" and "# <name> coefficients end", one line an
// entry: its `columns` values, each followed by a blank, then "# index <entry>".
std::string TableFileText(const std::vector<std::pair<std::string, int>>& headers, const std::string& name,
                          uint32_t entries, int columns,
                          const std::function<uint32_t(uint32_t entry, int column)>& value);
// The whole text replaces the file (through a temporary file beside it); true when all of it was written.
bool WriteTextFile(const std::string& path, const std::string& text);
// The text file of a look-up table, histogram or kernel: what its ToText gives, written whole; false
// when it gives none.
template <class Table> bool WriteTableFile(const Table& table, const std::string& path) {
    std::string text;
    return table.ToText(text) && WriteTextFile(path, text);
}

// The size of the line buffer callers use.
constexpr size_t TextLineBufferSize = 1024;
