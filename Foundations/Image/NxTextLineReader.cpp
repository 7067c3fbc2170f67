/*
 * Owns an open text file and a line buffer, and feeds integers from them to callbacks.
 * ReadTableFile drives the whole sequence: header integers, then `make`, then one `set` call per
 * value through ReadTable. Each read overwrites the shared line buffer.
 */
#include "Image/NxTextLineReader.h"

NxTextLineReader::NxTextLineReader(const std::string& path) : m_File(OpenTextFile(path)) {}

NxTextLineReader::~NxTextLineReader() {
    if (m_File)
        std::fclose(m_File);
}

int NxTextLineReader::ReadInt(int defaultValue) {
    return m_File ? ReadTextInt(m_Line, sizeof m_Line, m_File, defaultValue) : defaultValue;
}

bool NxTextLineReader::ReadInts(int* values, int count) {
    return m_File && ReadTextInts(m_Line, sizeof m_Line, m_File, values, count);
}

bool NxTextLineReader::ReadTable(uint32_t rows, int channels,
                                 const std::function<bool(uint32_t row, int channel, int value)>& set) {
    // The limit matches the size of `values`, which ReadInts fills without knowing its length.
    if (channels < 1 || channels > 4)
        return false;
    int values[4] = {0, 0, 0, 0};
    for (uint32_t row = 0; row < rows; ++row) {
        bool ok = ReadInts(values, channels);
        for (int c = 0; ok && c < channels; ++c)
            ok = set(row, c, values[c]);
        if (!ok)
            return false;
    }
    return true;
}

bool NxTextLineReader::ReadTableFile(
    const std::string& path, int count,
    const std::function<bool(const int* header, uint32_t& rows, int& channels)>& make,
    const std::function<bool(uint32_t row, int channel, int value)>& set,
    const std::function<void()>& clear) {
    NxTextLineReader reader(path);
    if (!reader.IsOpen() || count < 0 || count > 4)
        return false;
    int header[4] = {0, 0, 0, 0};
    // A header missing at the end of the file arrives as 0, so `make` has to reject zeros it can't
    // accept.
    for (int i = 0; i < count; ++i)
        header[i] = reader.ReadInt(0);
    uint32_t rows = 0;
    int channels = 0;
    if (!make(header, rows, channels))
        return false;
    if (!reader.ReadTable(rows, channels, set)) {
        // Only from here on does a table made by `make` exist, possibly half filled; earlier
        // failures don't call `clear`.
        clear();
        return false;
    }
    return true;
}
