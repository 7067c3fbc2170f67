/*
 * Lists the CUPS destinations in the two-call manner of the Windows API: a first call learns the
 * byte count, a second passes a buffer that large. Names are gathered as UTF-8, converted to
 * UTF-16, then packed behind the records. Each failure leaves its code in a per-thread variable
 * that GetLastError hands back.
 */
#include "Win32/Printers.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <cups/cups.h>

#include "Win32/CodePage.h"

namespace Platform::Win32 {

namespace {

thread_local uint32_t g_LastError = 0;

bool Fail(uint32_t error) {
    g_LastError = error;
    return false;
}

// The destinations as `lpstat -e` names them; false when the print system answered with an error.
bool DestinationNames(std::vector<std::string>& names) {
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    for (int i = 0; i < count; ++i) {
        std::string text = destinations[i].name != nullptr ? destinations[i].name : "";
        if (destinations[i].instance != nullptr)
            text += std::string("/") + destinations[i].instance;
        names.push_back(text);
    }
    cupsFreeDests(count, destinations);
    // An empty list is ambiguous, so only then does the CUPS status decide between no printers and
    // a failure.
    if (count > 0)
        return true;
    const ipp_status_t status = cupsLastError();
    // No scheduler to ask (none running, or none installed) means no printers, as lpstat says.
    return status <= IPP_STATUS_OK_EVENTS_COMPLETE || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
           status == IPP_STATUS_ERROR_NOT_FOUND;
}

// A destination name that is not UTF-8 is skipped: no printer of the suite could be named so.
std::u16string Wide(const std::string& utf8) {
    std::u16string text;
    MultiByteToWide(CodePageUtf8, utf8, text);
    return text;
}

} // namespace

bool EnumPrintersW(uint32_t /*flags*/, const char16_t* /*name*/, uint32_t level, unsigned char* buffer,
                   uint32_t size, uint32_t* needed, uint32_t* returned) {
    if (returned != nullptr)
        *returned = 0;
    if (level != 2)
        return Fail(ERROR_INVALID_LEVEL);
    std::vector<std::string> names;
    if (!DestinationNames(names))
        return Fail(ERROR_PRINTER_ENUMERATION);
    std::vector<std::u16string> wide;
    size_t total = names.size() * sizeof(PRINTER_INFO_2W);
    for (const std::string& text : names) {
        std::u16string converted = Wide(text);
        // An empty conversion gets no record, so wide may end up shorter than names.
        if (converted.empty())
            continue;
        total += (converted.size() + 1) * sizeof(char16_t);
        wide.push_back(std::move(converted));
    }
    // Recounts the records for the names kept. With 8-byte pointers, "A" and "Lab" take 2 * 8
    // bytes of records plus 4 and 8 of text, 28 in all.
    total = total - names.size() * sizeof(PRINTER_INFO_2W) + wide.size() * sizeof(PRINTER_INFO_2W);
    if (needed != nullptr)
        *needed = static_cast<uint32_t>(total);
    // A null buffer passes when nothing is to be written, so an empty list succeeds on the first
    // call.
    if (size < total || (buffer == nullptr && total > 0))
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    auto* records = reinterpret_cast<PRINTER_INFO_2W*>(buffer);
    unsigned char* strings = buffer + wide.size() * sizeof(PRINTER_INFO_2W);
    for (size_t i = 0; i < wide.size(); ++i) {
        const size_t bytes = (wide[i].size() + 1) * sizeof(char16_t);
        std::memcpy(strings, wide[i].c_str(), bytes);
        // Points into the caller's buffer, so the names live only as long as it does.
        records[i].pPrinterName = reinterpret_cast<char16_t*>(strings);
        strings += bytes;
    }
    if (returned != nullptr)
        *returned = static_cast<uint32_t>(wide.size());
    g_LastError = 0;
    return true;
}

uint32_t GetLastError() {
    return g_LastError;
}

} // namespace Platform::Win32
