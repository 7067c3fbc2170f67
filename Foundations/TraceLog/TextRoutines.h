#pragma once

#include <cstdint>
#include <string>

namespace Foundations::TraceLog {

// ASCII letters only, whatever the locale; every other byte stays as it is, so keys and file
// names compare alike on every machine.
std::string ToLower(const std::string& text);
std::string ToUpper(const std::string& text);
// Lower case with the first byte upper case: "INFORMATION" reads Information.
std::string Capitalize(const std::string& text);
std::string IntToText(int32_t value, int width = 0, char fill = '0');

// Local time of now through strftime; "???" when nothing could be formatted.
std::string FormatLocalTime(const char* format);
std::string GetDateText();     // "%Y-%m-%d"
std::string GetTimeText();     // "%H:%M:%S"
std::string GetDateTimeText(); // "%Y-%m-%d %H:%M:%S"
std::string GetUtcTimestamp(); // "%Y-%m-%dT%H:%M:%SZ"

// Code pages: 0 ANSI, 1 OEM, 65001 UTF-8. An empty input, or copyOnly, copies; any failure
// leaves the output empty and answers false.
bool ConvertCodePage(const std::string& text, std::string& out, unsigned fromCodePage, unsigned toCodePage,
                     bool copyOnly = false);
bool ToWide(const std::string& text, unsigned codePage, std::u16string& wide);
bool ToNarrow(const std::u16string& wide, unsigned codePage, std::string& text);

bool IsAscii(const std::string& text);
bool IsUtf8(const std::string& text);

bool AnsiToUtf8(const std::string& text, std::string& out);
bool Utf8ToAnsi(const std::string& text, std::string& out);
bool Utf8ToOem(const std::string& text, std::string& out);
std::string AnsiToUtf8OrInput(const std::string& text);
std::string Utf8ToAnsiOrInput(const std::string& text);
std::string Utf8ToOemOrInput(const std::string& text);
bool ConvertIfDifferent(const std::string& text, std::string& out, unsigned fromCodePage, unsigned toCodePage);

} // namespace Foundations::TraceLog

namespace TraceLog = Foundations::TraceLog;
