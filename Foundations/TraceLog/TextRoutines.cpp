#include "TraceLog/TextRoutines.h"

#include "Win32/CodePage.h"
#include "Win32/LocalTime.h"

#include <sstream>

namespace Foundations::TraceLog {

namespace Win32 = Platform::Win32;

std::string ToLower(const std::string& text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string ToUpper(const std::string& text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string Capitalize(const std::string& text) {
    std::string out = ToLower(text);
    return out.empty() ? out : ToUpper(out.substr(0, 1)) + out.substr(1);
}

std::string IntToText(int32_t value, int width, char fill) {
    std::ostringstream stream;
    if (width > 0) {
        stream.width(width);
        stream.fill(fill);
    }
    stream << value;
    return stream.str();
}

namespace {

std::string FormatTime(const std::tm& broken, const char* format, size_t capacity) {
    std::string buffer(capacity, '\0');
    const size_t length = std::strftime(buffer.data(), capacity, format, &broken);
    buffer.resize(length);
    return buffer;
}

} // namespace

std::string FormatLocalTime(const char* format) {
    std::tm broken{};
    if (!Win32::ToLocalTime(Win32::CurrentTime(), broken))
        return "???";
    std::string text = FormatTime(broken, format, 256);
    return text.empty() ? "???" : text;
}

std::string GetDateText() { return FormatLocalTime("%Y-%m-%d"); }
std::string GetTimeText() { return FormatLocalTime("%H:%M:%S"); }
std::string GetDateTimeText() { return FormatLocalTime("%Y-%m-%d %H:%M:%S"); }

std::string GetUtcTimestamp() {
    std::tm broken{};
    if (!Win32::ToUtcTime(Win32::CurrentTime(), broken))
        return std::string();
    return FormatTime(broken, "%Y-%m-%dT%H:%M:%SZ", 21);
}

bool ToWide(const std::string& text, unsigned codePage, std::u16string& wide) {
    wide.clear();
    if (text.empty())
        return true;
    return Win32::MultiByteToWide(codePage, text, wide);
}

bool ToNarrow(const std::u16string& wide, unsigned codePage, std::string& text) {
    text.clear();
    if (wide.empty())
        return true;
    return Win32::WideToMultiByte(codePage, wide, text);
}

bool ConvertCodePage(const std::string& text, std::string& out, unsigned fromCodePage, unsigned toCodePage,
                     bool copyOnly) {
    if (text.empty() || copyOnly) {
        out = text;
        return true;
    }
    std::u16string wide;
    std::string narrow;
    if (!ToWide(text, fromCodePage, wide) || !ToNarrow(wide, toCodePage, narrow)) {
        out.clear();
        return false;
    }
    out.swap(narrow);
    return true;
}

bool IsAscii(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

bool IsUtf8(const std::string& text) {
    if (text.empty())
        return true;
    std::string out;
    return ConvertCodePage(text, out, Win32::CodePageUtf8, Win32::CodePageUtf8) && out == text;
}

bool AnsiToUtf8(const std::string& text, std::string& out) {
    return ConvertCodePage(text, out, Win32::CodePageAnsi, Win32::CodePageUtf8);
}
bool Utf8ToAnsi(const std::string& text, std::string& out) {
    return ConvertCodePage(text, out, Win32::CodePageUtf8, Win32::CodePageAnsi);
}
bool Utf8ToOem(const std::string& text, std::string& out) {
    return ConvertCodePage(text, out, Win32::CodePageUtf8, Win32::CodePageOem);
}

namespace {
std::string OrInput(bool (*convert)(const std::string&, std::string&), const std::string& text) {
    std::string out;
    return convert(text, out) ? out : text;
}
} // namespace

std::string AnsiToUtf8OrInput(const std::string& text) { return OrInput(AnsiToUtf8, text); }
std::string Utf8ToAnsiOrInput(const std::string& text) { return OrInput(Utf8ToAnsi, text); }
std::string Utf8ToOemOrInput(const std::string& text) { return OrInput(Utf8ToOem, text); }

bool ConvertIfDifferent(const std::string& text, std::string& out, unsigned fromCodePage, unsigned toCodePage) {
    return ConvertCodePage(text, out, fromCodePage, toCodePage, fromCodePage == toCodePage);
}

} // namespace Foundations::TraceLog
