#pragma once

#include <set>
#include <string>
#include <vector>

#include "CharSet/StringEncoding.h"

namespace Orvane::DataModule {

// A reusable conversion channel between two named encodings. It serves one thread at a time; the
// conversion descriptors behind it are kept per thread and per pair of encodings, so opening a
// channel (or converting through ConvertEncoding) never opens the C library's converter twice for
// the same pair on one thread.
class EncodingConverter {
public:
    EncodingConverter() = default;
    EncodingConverter(const std::string& sourceName, const std::string& targetName);
    ~EncodingConverter();
    EncodingConverter(const EncodingConverter&) = delete;
    EncodingConverter& operator=(const EncodingConverter&) = delete;

    // Keeps both names; false when either is not an encoding the conversion knows.
    bool Open(const std::string& sourceName, const std::string& targetName);
    // True when an open channel was released; the names are emptied in every case.
    bool Close();
    bool IsOpen() const { return m_Open; }

    // Without an open channel a non-empty text fails. On failure out holds the error message.
    bool Convert(const std::string& text, std::string& out, bool transliterate = false,
                 bool discardInvalid = false) const;
    std::string Convert(const std::string& text, bool transliterate = false,
                        bool discardInvalid = false) const;

private:
    bool m_Open = false;
    std::string m_SourceName;
    std::string m_TargetName;
};

// One conversion of a whole text: all or nothing. An empty text converts to an empty text whatever
// the names. On failure out holds FormatConversionError's message.
bool ConvertEncoding(const std::string& text, const std::string& sourceName, std::string& out,
                     const std::string& targetName, bool transliterate = false, bool discardInvalid = false);

// The layer under EncodedString::ConvertTo. Bytes of a DICOM character set (ASCII and the ISO-IR
// sets, the JIS sets, EUC-KR, GB18030) that still hold an ESC byte are refused: the escape sequence
// they carry was not one this system knows, and copying it through would hide that.
bool ConvertEncodedText(int32_t targetEncoding, const std::string& text, int32_t sourceEncoding,
                        std::string& out);

std::string FormatConversionError(const std::string& text, const std::string& sourceName,
                                  const std::string& targetName);

// Names are compared upper-cased; a name a converter opens by is supported.
bool IsEncodingSupported(const std::string& name);
// False for an empty list.
bool AreEncodingsSupported(const std::vector<std::string>& names);

// The process-wide tables below are built on first use from the C library's converter configuration
// (GconvConfiguration) and only read after; any thread may ask for them.

// Every name a converter opens by, upper-cased: the C library's (as "iconv -l" lists them) and the
// DICOM sets this converter routes through them.
const std::set<std::string>& GetSupportedEncodings();
// The C library's alias groups: a character set's name, then its aliases.
const std::vector<std::vector<std::string>>& GetEncodingAliasGroups();
// The supported names one per line, in ascending byte order.
std::string DescribeSupportedEncodings();
// One line per alias group, each name followed by a blank.
std::string DescribeEncodingAliasGroups();

// The converter name of the system's ANSI code page, which is UTF-8 on this platform.
std::string GetLocaleCharset();
// Each byte upper-cased by the C library's rule in the "C" locale.
std::string ToUpperCase(const std::string& text);

} // namespace Orvane::DataModule
