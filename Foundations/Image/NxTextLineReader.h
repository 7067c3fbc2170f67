#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "Image/NxTextFile.h"

// Reads the look-up table, histogram and kernel text files line by line (the rules of
// NxTextFile.h); the file closes with the reader.
class NxTextLineReader {
public:
    explicit NxTextLineReader(const std::string& path);
    ~NxTextLineReader();
    NxTextLineReader(const NxTextLineReader&) = delete;
    NxTextLineReader& operator=(const NxTextLineReader&) = delete;

    bool IsOpen() const { return m_File != nullptr; }
    // The first integer of the next line that begins with one, or `defaultValue` at the end.
    int ReadInt(int defaultValue);
    // `count` integers from the next non-empty line.
    bool ReadInts(int* values, int count);
    // `rows` lines of `channels` (at most 4) integers each, handed to `set` one by one; false at the
    // first missing line or refused value.
    bool ReadTable(uint32_t rows, int channels,
                   const std::function<bool(uint32_t row, int channel, int value)>& set);

private:
    FILE* m_File = nullptr;
    char m_Line[TextLineBufferSize];
};
