/*
 * Turns text tables into integers and integers back into text. ReadTextInt and ReadTextInts both
 * fetch lines through ReadTextLine, which cleans them in the caller's buffer, so they can rely on
 * no leading blank and single blanks between words. TableFileText puts labels and row indices
 * behind '#', which makes its output readable by the same functions.
 */
#include "Image/NxTextFile.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Win32/FileReplace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <cstring>

bool ReadTextLine(char* buffer, size_t size, FILE* file) {
    if (!buffer || size < 2 || !file)
        return false;
    if (std::fgets(buffer, static_cast<int>(size), file) == nullptr) {
        buffer[0] = '\0';
        return false;
    }
    // Comments go first, then every kind of blank becomes one blank between words.
    const size_t cut = std::strcspn(buffer, "#/;");
    buffer[cut] = '\0';
    // The line is compacted in place. `out` never passes `i`, because a blank is written only
    // after at least one was skipped, so no unread character is overwritten.
    size_t out = 0;
    bool pendingBlank = false;
    for (size_t i = 0; buffer[i] != '\0'; ++i) {
        const char c = buffer[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // A blank before the first word is dropped here; one after the last word stays pending
            // and is never written.
            pendingBlank = out > 0;
            continue;
        }
        if (pendingBlank)
            buffer[out++] = ' ';
        pendingBlank = false;
        buffer[out++] = c;
    }
    buffer[out] = '\0';
    return true;
}

namespace {

// An integer as "%d" reads it at the start of `text`: optional sign, decimal digits. Counts written as
// unsigned decimals up to 2^32 - 1 come back as their 32-bit pattern; larger magnitudes saturate.
bool ParseInt(const char* text, int& value, const char** end) {
    errno = 0;
    char* stop = nullptr;
    const long long v = std::strtoll(text, &stop, 10);
    if (stop == text)
        return false;
    // 4294967295 passes this test and comes back as -1, while 4294967296 gives INT_MAX. Digits
    // beyond the range of long long are already held at its limits by strtoll and end in the same
    // two branches.
    if (v > static_cast<long long>(UINT32_MAX))
        value = INT_MAX;
    else if (v < INT_MIN)
        value = INT_MIN;
    else
        value = static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(v)));
    if (end)
        *end = stop;
    return true;
}

} // namespace

int ReadTextInt(char* buffer, size_t size, FILE* file, int defaultValue) {
    while (ReadTextLine(buffer, size, file)) {
        int value = 0;
        // Empty lines and lines beginning with a word are skipped rather than refused. From "12
        // 34" only 12 is taken and the rest of the line is lost.
        if (buffer[0] != '\0' && buffer[0] != ' ' && ParseInt(buffer, value, nullptr))
            return value;
    }
    return defaultValue;
}

bool ReadTextInts(char* buffer, size_t size, FILE* file, int* values, int count) {
    if (!values || count <= 0)
        return false;
    do {
        if (!ReadTextLine(buffer, size, file))
            return false;
    } while (buffer[0] == '\0');
    const char* p = buffer;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // The search starts where the last number stopped, so characters attached to it are
            // passed over: "3.7 5" gives 3 and 5. Values stored before a failure stay in `values`.
            p = std::strchr(p, ' ');
            if (p == nullptr)
                return false;
            ++p;
        }
        if (*p == ' ' || !ParseInt(p, values[i], &p))
            return false;
    }
    return true;
}

FILE* OpenTextFile(const std::string& path) {
    return FileOpenUTF8(path, "r");
}

std::string TableFileText(const std::vector<std::pair<std::string, int>>& headers, const std::string& name,
                          uint32_t entries, int columns,
                          const std::function<uint32_t(uint32_t entry, int column)>& value) {
    std::string text;
    for (const auto& [label, number] : headers)
        text += "# " + label + "\n" + std::to_string(number) + "\n";
    text += "# " + name + " coefficients start\n";
    for (uint32_t i = 0; i < entries; ++i) {
        // Three columns give a line such as "1 2 3 # index 0", whose tail the reader cuts off as a
        // comment.
        for (int c = 0; c < columns; ++c)
            text += std::to_string(value(i, c)) + " ";
        text += "# index " + std::to_string(i) + "\n";
    }
    text += "# " + name + " coefficients end\n";
    return text;
}

bool WriteTextFile(const std::string& path, const std::string& text) {
    return Platform::Win32::ReplaceFileContents(path, text);
}
