#pragma once

#include <cstdint>
#include <string>

// A printf-style debug message bound to a source location and a name. The base class drops every
// piece; a subclass decides where the pieces go. A message reaches Output in up to three pieces:
// the text, the truncation note, the line end.
class NxDebuggerString {
public:
    static constexpr size_t MessageCapacity = 2048;

    NxDebuggerString(const char* file, int32_t line, const char* name);
    virtual ~NxDebuggerString() = default;

    // Empty for a negative line; else "file(line)", the file cut to its last path component when asked.
    std::string GetLocation(bool fileNameOnly) const;

    void operator()(const char* format, ...) __attribute__((format(printf, 2, 3)));

protected:
    virtual void Output(const std::string& text);

private:
    std::string m_File;
    int32_t m_Line;
    std::string m_Name;
};
