#pragma once

#include <cstdio>
#include <string>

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
// The whole text replaces the file (through a temporary file beside it); true when all of it was written.
bool WriteTextFile(const std::string& path, const std::string& text);

// The size of the line buffer callers use.
constexpr size_t TextLineBufferSize = 1024;
