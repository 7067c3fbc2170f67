#pragma once

#include <cstdint>

namespace Platform::Win32 {

// The printer enumeration, over the print system's destination list (CUPS: each destination, and each
// instance of one as "name/instance", as `lpstat -e` lists them).
constexpr uint32_t PRINTER_ENUM_LOCAL = 0x00000002;
constexpr uint32_t PRINTER_ENUM_NAME = 0x00000008;
constexpr uint32_t ERROR_INSUFFICIENT_BUFFER = 122;
constexpr uint32_t ERROR_INVALID_LEVEL = 124;
// The print system answered with an error of its own.
constexpr uint32_t ERROR_PRINTER_ENUMERATION = 1804;

// Level 2 printer information; only the printer name is filled (the one field the suite reads).
struct PRINTER_INFO_2W {
    char16_t* pPrinterName = nullptr;
};

// Fills `buffer` with the records (the names stored after them in the same buffer) and gives their
// count; with too small a buffer (or none) answers false with ERROR_INSUFFICIENT_BUFFER and the size
// needed. Only level 2 is known. A machine whose print system is not running has no printers (a
// successful empty list). Any thread.
bool EnumPrintersW(uint32_t flags, const char16_t* name, uint32_t level, unsigned char* buffer, uint32_t size,
                   uint32_t* needed, uint32_t* returned);

// The error code of the calling thread's last failed call of these stand-ins.
uint32_t GetLastError();

} // namespace Platform::Win32
