#include "TraceLog/NxDebuggerString.h"

#include <cstdarg>
#include <cstdio>

NxDebuggerString::NxDebuggerString(const char* file, int32_t line, const char* name)
    : m_File(file ? file : ""), m_Line(line), m_Name(name ? name : "") {}

std::string NxDebuggerString::GetLocation(bool fileNameOnly) const {
    if (m_Line < 0)
        return std::string();
    std::string file = m_File;
    if (fileNameOnly) {
        size_t cut = file.rfind('\\');
        if (cut == std::string::npos)
            cut = file.rfind('/');
        if (cut != std::string::npos)
            file = file.substr(cut + 1);
    }
    return file + "(" + std::to_string(m_Line) + ")";
}

void NxDebuggerString::Output(const std::string&) {}

void NxDebuggerString::operator()(const char* format, ...) {
    std::string prefix = GetLocation(false);
    if (!prefix.empty())
        prefix += " : ";
    if (!m_Name.empty())
        prefix += m_Name + " : ";
    const bool hasPrefix = !prefix.empty();

    char buffer[MessageCapacity];
    buffer[0] = '\0';
    bool cut = false;
    if (format && *format) {
        va_list args;
        va_start(args, format);
        const int needed = std::vsnprintf(buffer, sizeof buffer, format, args);
        va_end(args);
        if (needed < 0)
            buffer[0] = '\0';
        // glibc always terminates the buffer: the cut shows only in the length it asked for.
        cut = needed >= static_cast<int>(MessageCapacity);
    }

    Output(prefix + buffer);
    if (cut)
        Output("... (truncated by NxDebuggerString::operator() when longer than " + std::to_string(MessageCapacity) +
               " bytes");
    if (hasPrefix)
        Output("\n");
}
