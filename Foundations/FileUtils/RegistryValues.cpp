/*
 * Reads and writes text and 32-bit integers in the Windows registry, with UTF-8 at the interface
 * and UTF-16 underneath. The outer calls choose a root index and, where asked, put that root's
 * prefix before the key path. The typed calls below them turn values into little-endian bytes or
 * back, and ReadValue and WriteValue check the index, convert the names and access the key. No key
 * stays in use between calls, so each call stands alone.
 */
#include "FileUtils/RegistryValues.h"

#include "TraceLog/TextRoutines.h"
#include "Win32/CodePage.h"
#include "Win32/RegistryKey.h"

#include <vector>

namespace Win32 = Platform::Win32;

namespace FileUtilsUTF8 {
namespace {

// Roots and Prefixes are parallel: one index selects from both. A change in order or length must
// also reach ValidIndex, the loops over all roots and the calls that pass 0 or 2 directly.
constexpr Win32::RegistryRoot Roots[] = {Win32::RegistryRoot::CurrentUser, Win32::RegistryRoot::Users,
                                         Win32::RegistryRoot::LocalMachine};
constexpr const char* Prefixes[] = {"Software\\", ".DEFAULT\\Software\\", "Software\\Classes\\"};
// The value buffer offers this many bytes; a longer value does not fit.
constexpr size_t ValueCapacity = 255;

bool ValidIndex(int index) {
    return index >= 0 && index <= 2;
}

// The flag becomes part of the access mask, so a value should be read with the same view64 it was
// written with.
unsigned Access(unsigned access, bool view64) {
    return access | (view64 ? Win32::RegistryView64 : 0u);
}

// False stands alike for a bad index, a name that does not convert, a key that does not open, a
// value of another type and one that is too long; callers cannot tell these apart.
bool ReadValue(int index, const std::string& keyPath, const std::string& valueName, Win32::RegistryType kind,
               std::vector<uint8_t>& data, bool view64) {
    std::u16string key, name;
    if (!ValidIndex(index) || !TraceLog::ToWide(keyPath, Win32::CodePageUtf8, key) ||
        !TraceLog::ToWide(valueName, Win32::CodePageUtf8, name))
        return false;
    Win32::RegistryKey opened;
    if (opened.Open(Win32::RegistryKey::Root(Roots[index]), key, Access(Win32::RegistryRead, view64)) !=
        Win32::RegistryStatus::Success)
        return false;
    Win32::RegistryType type = Win32::RegistryType::None;
    // The limit counts bytes, terminator included: 126 UTF-16 units and a terminator take 254
    // bytes and pass, 127 and a terminator take 256 and are refused.
    return opened.QueryValue(name, type, data) == Win32::RegistryStatus::Success && type == kind &&
           data.size() <= ValueCapacity;
}

bool WriteValue(int index, const std::string& keyPath, const std::string& valueName, Win32::RegistryType kind,
                const void* data, size_t size, bool view64) {
    std::u16string key, name;
    if (!ValidIndex(index) || !TraceLog::ToWide(keyPath, Win32::CodePageUtf8, key) ||
        !TraceLog::ToWide(valueName, Win32::CodePageUtf8, name))
        return false;
    Win32::RegistryKey created;
    // Create, where ReadValue uses Open, lets a write succeed for a key that is not there yet.
    if (created.Create(Win32::RegistryKey::Root(Roots[index]), key, Access(Win32::RegistryWrite, view64)) !=
        Win32::RegistryStatus::Success)
        return false;
    return created.SetValue(name, kind, data, size) == Win32::RegistryStatus::Success;
}

// The maximum is applied last and wins if the bounds cross. With bounds 1 and 10, 0 becomes 1 and
// 50 becomes 10; with NoBound as minimum, 0 stays 0.
int32_t Bounded(int32_t value, int32_t minimum, int32_t maximum) {
    if (minimum != NoBound && value < minimum)
        value = minimum;
    if (maximum != NoBound && value > maximum)
        value = maximum;
    return value;
}

// Does not check the index, so callers must pass 0 to 2. Index 1 with "A\B" gives
// ".DEFAULT\Software\A\B".
std::string WithPrefix(int index, const std::string& keyPath) {
    return Prefixes[index] + keyPath;
}

} // namespace

bool RegistryRootPrefix(int index, std::string& prefix) {
    if (!ValidIndex(index))
        return false;
    prefix = Prefixes[index];
    return true;
}

bool ReadRegistryString(int index, const std::string& keyPath, const std::string& valueName, std::string& out,
                        bool view64) {
    std::vector<uint8_t> data;
    if (!ReadValue(index, keyPath, valueName, Win32::RegistryType::String, data, view64))
        return false;
    std::u16string wide;
    // Registry text may come without a terminator or with bytes after it, so the loop ends at the
    // first zero unit or at the end of the data. The i + 1 test skips an odd last byte instead of
    // reading past the buffer.
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0)
            break;
        wide.push_back(unit);
    }
    std::string text;
    if (!TraceLog::ToNarrow(wide, Win32::CodePageUtf8, text))
        return false;
    // Assigned only after the conversion succeeded, so a failed read leaves out as it was;
    // ReadRegistryStringAnyRoot can therefore try one root after another.
    out = text;
    return true;
}

bool ReadRegistryInt(int index, const std::string& keyPath, const std::string& valueName, int32_t& out,
                     int32_t fallback, int32_t minimum, int32_t maximum, bool view64) {
    // Set first, so that out holds a usable number even when the function returns false.
    out = fallback;
    std::vector<uint8_t> data;
    const bool read =
        ReadValue(index, keyPath, valueName, Win32::RegistryType::Dword, data, view64) && data.size() == 4;
    // The bytes are widened to unsigned before shifting, since a high byte shifted by 24 would not
    // fit a signed int. 2C 01 00 00 gives 300, FF FF FF FF gives -1.
    if (read)
        out =
            static_cast<int32_t>(static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                                 static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24);
    // The bounds hold for the fallback too: a fallback of 500 with a maximum of 100 returns 100.
    out = Bounded(out, minimum, maximum);
    return read;
}

bool WriteRegistryString(int index, const std::string& keyPath, const std::string& valueName,
                         const std::string& text, bool view64) {
    std::u16string wide;
    if (!TraceLog::ToWide(text, Win32::CodePageUtf8, wide))
        return false;
    std::vector<uint8_t> data;
    // The terminator is stored as part of the value, low byte first: "A" becomes 41 00 00 00.
    for (const char16_t unit : wide + u'\0') {
        data.push_back(static_cast<uint8_t>(unit & 0xff));
        data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return WriteValue(index, keyPath, valueName, Win32::RegistryType::String, data.data(), data.size(),
                      view64);
}

bool WriteRegistryInt(int index, const std::string& keyPath, const std::string& valueName, int32_t value,
                      bool view64) {
    // Shifting the unsigned form gives the same bytes for negative numbers on any compiler: -2 is
    // stored as FE FF FF FF.
    const uint32_t bits = static_cast<uint32_t>(value);
    const uint8_t data[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                             static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return WriteValue(index, keyPath, valueName, Win32::RegistryType::Dword, data, sizeof data, view64);
}

bool ReadRegistryStringAnyRoot(const std::string& keyPath, const std::string& valueName, std::string& out,
                               const std::string& fallback, bool view64) {
    // The current user's value wins over the users' default, and that over the machine's. The
    // prefix is always added here.
    for (int index = 0; index <= 2; ++index) {
        if (ReadRegistryString(index, WithPrefix(index, keyPath), valueName, out, view64))
            return true;
    }
    out = fallback;
    return false;
}

bool ReadRegistryIntAnyRoot(const std::string& keyPath, const std::string& valueName, int32_t& out,
                            int32_t fallback, int32_t minimum, int32_t maximum, bool view64) {
    for (int index = 0; index <= 2; ++index) {
        if (ReadRegistryInt(index, WithPrefix(index, keyPath), valueName, out, fallback, minimum, maximum,
                            view64))
            return true;
    }
    // The last failed read has already left the bounded fallback in out, so nothing remains to be
    // set.
    return false;
}

bool WriteRegistryStringToRoot(const std::string& keyPath, const std::string& valueName,
                               const std::string& text, bool perUser, bool withPrefix, bool view64) {
    // Only the current user or the local machine can be chosen; the users' default is reached
    // through WriteRegistryString and WriteRegistryInt with index 1.
    const int index = perUser ? 0 : 2;
    return WriteRegistryString(index, withPrefix ? WithPrefix(index, keyPath) : keyPath, valueName, text,
                               view64);
}

bool WriteRegistryIntToRoot(const std::string& keyPath, const std::string& valueName, int32_t value,
                            bool perUser, bool withPrefix, bool view64) {
    const int index = perUser ? 0 : 2;
    return WriteRegistryInt(index, withPrefix ? WithPrefix(index, keyPath) : keyPath, valueName, value,
                            view64);
}

bool ReadMachineString(const std::string& keyPath, const std::string& valueName, std::string& out,
                       const std::string& fallback, bool withClassesPrefix, bool view64) {
    if (ReadRegistryString(2, withClassesPrefix ? WithPrefix(2, keyPath) : keyPath, valueName, out, view64))
        return true;
    // Unlike ReadRegistryString, a failure here overwrites out.
    out = fallback;
    return false;
}

bool ReadMachineInt(const std::string& keyPath, const std::string& valueName, int32_t& out, int32_t fallback,
                    int32_t minimum, int32_t maximum, bool withClassesPrefix, bool view64) {
    return ReadRegistryInt(2, withClassesPrefix ? WithPrefix(2, keyPath) : keyPath, valueName, out, fallback,
                           minimum, maximum, view64);
}

bool WriteMachineString(const std::string& keyPath, const std::string& valueName, const std::string& text,
                        bool withPrefix, bool view64) {
    return WriteRegistryStringToRoot(keyPath, valueName, text, false, withPrefix, view64);
}

bool WriteMachineInt(const std::string& keyPath, const std::string& valueName, int32_t value, bool withPrefix,
                     bool view64) {
    return WriteRegistryIntToRoot(keyPath, valueName, value, false, withPrefix, view64);
}

} // namespace FileUtilsUTF8
