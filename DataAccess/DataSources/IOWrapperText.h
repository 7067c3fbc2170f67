#pragma once

#include <cstdint>
#include <string>

#include <wx/datetime.h>
#include <wx/string.h>

class wxMemoryOutputStream;

namespace TarvosHelper {
class StatusInfo;
}

namespace IOWrapper {

// Text conversions used across the application. Narrow texts are UTF-8.
std::string ToStdString(const wxString& text);
// Each UTF-16 unit below 128 kept, every other one replaced by '_'.
std::string ToAsciiStdString(const wxString& text);
// The whole text read as a decimal number, else the default.
long ToInt(const wxString& text, long defaultValue);
double ToDouble(const wxString& text, double defaultValue);
// "true"/"false" in any case; otherwise a decimal number (non-zero is true); the default for anything else,
// and for -1.
bool ToBool(const wxString& text, bool defaultValue);
wxString ToWxString(const std::string& text);
wxString ToWxString(int32_t value);
wxString ToWxString(double value, int precision);
wxString ToWxString(uint8_t value);
// Every byte written to the stream so far, as they are.
std::string MemoryText(const wxMemoryOutputStream& stream);

// A DICOM date-time text read by its first fourteen characters with "%Y%m%d%H%M%S"; invalid when they do not
// parse whole.
wxDateTime ToDateTime(const std::string& dicomDateTime);

// Adds one item to the process-wide import report for an object the archive server was asked to store.
void ReportImportResult(int32_t type, const TarvosHelper::StatusInfo& status, const wxString& fullPath,
                        const wxString& instanceId);

} // namespace IOWrapper
