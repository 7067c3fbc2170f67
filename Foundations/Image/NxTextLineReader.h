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

    // A whole look-up table or histogram file: `count` (at most 4) header integers, one a line, go to
    // `make`, which checks them, makes the table and gives its row and channel counts (false refuses
    // the file); then the rows go to `set`. A missing or refused row calls `clear` before the false
    // answer.
    static bool
    ReadTableFile(const std::string& path, int count,
                  const std::function<bool(const int* header, uint32_t& rows, int& channels)>& make,
                  const std::function<bool(uint32_t row, int channel, int value)>& set,
                  const std::function<void()>& clear);

private:
    FILE* m_File = nullptr;
    char m_Line[TextLineBufferSize];
};
