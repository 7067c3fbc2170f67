/*
 * Converts whole texts between named encodings through iconv, with detours for the names that need
 * other handling. A call passes from ConvertEncodedText or an EncodingConverter to ConvertEncoding
 * and on to ConvertQuietly, where DecodeToPivot re-codes the source, RunIconv converts it, and
 * EncodeFromPivot brings the output into the target's form. EncodePivotName and EncodeFromPivot
 * must agree on the encoding in between. Descriptors live in a cache per thread, used by both the
 * conversions and the support check; a channel object itself holds just two names and a flag.
 */
#include "CharSet/EncodingConverter.h"

#include "CharSet/GconvConfiguration.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <iterator>
#include <map>
#include <utility>

namespace Orvane::DataModule {

namespace {

// The value iconv_open returns on failure; it must not be passed to iconv or iconv_close.
const iconv_t NoDescriptor = reinterpret_cast<iconv_t>(-1);

// The descriptors of one thread, one per pair of names, closed when the thread ends. Opening a
// descriptor costs far more than a typical attribute's conversion.
class DescriptorCache {
public:
    ~DescriptorCache() {
        for (auto& entry : m_Descriptors) {
            if (entry.second != NoDescriptor) {
                iconv_close(entry.second);
            }
        }
    }

    // NoDescriptor when the pair cannot be opened (remembered as well).
    iconv_t Get(const std::string& from, const std::string& to) {
        auto key = std::make_pair(from, to);
        auto found = m_Descriptors.find(key);
        if (found == m_Descriptors.end()) {
            // iconv_open takes the target name first, the reverse of this method's order. The
            // names are read from the parameters, not from key, which may already have been moved
            // from.
            found = m_Descriptors.emplace(std::move(key), iconv_open(to.c_str(), from.c_str())).first;
        }
        return found->second;
    }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> m_Descriptors;
};

// A descriptor carries conversion state from call to call, so two threads must not use one at the
// same time. One cache per thread gives that without a lock.
DescriptorCache& ThreadCache() {
    thread_local DescriptorCache cache;
    return cache;
}

// Converts in two phases, first the input and then a flush, and fills out only on success. out
// must not be the same string as in, because it is emptied before the input is read.
bool RunIconv(const std::string& in, const std::string& from, const std::string& to, bool discardInvalid,
              std::string& out) {
    out.clear();
    const iconv_t cd = ThreadCache().Get(from, to);
    if (cd == NoDescriptor) {
        return false;
    }
    // The descriptor is reused, so state left by an earlier text is reset before this one starts.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Room for four output bytes per input byte plus 16, so 3 bytes of input get 28. This is a
    // first guess; the loop doubles it when it proves too small.
    std::string buffer(in.size() * 4 + 16, '\0');
    char* inPointer = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::size_t written = 0;
    bool flushing = false;
    for (;;) {
        // Worked out anew on each pass, because resize may have moved the buffer; written says how
        // much of it is already filled.
        char* outPointer = &buffer[written];
        std::size_t outLeft = buffer.size() - written;
        // The flush, with no input, writes what a stateful encoding needs to return to its initial
        // state, such as a closing escape sequence.
        const std::size_t result = flushing ? iconv(cd, nullptr, nullptr, &outPointer, &outLeft)
                                            : iconv(cd, &inPointer, &inLeft, &outPointer, &outLeft);
        // Saved at once, before another library call can change errno.
        const int error = errno;
        written = buffer.size() - outLeft;
        if (result == static_cast<std::size_t>(-1)) {
            if (error == E2BIG) {
                // iconv has already moved inPointer and inLeft past what it converted, so the next
                // pass goes on from there and nothing is converted twice. A flush that ran out of
                // room is repeated in the same way.
                buffer.resize(buffer.size() * 2);
                continue;
            }
            // With //IGNORE the C library converts what it can and reports EILSEQ at the end.
            if (!(discardInvalid && error == EILSEQ && inLeft == 0)) {
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        if (flushing) {
            break;
        }
        flushing = true;
    }
    buffer.resize(written);
    out = std::move(buffer);
    return true;
}

// Only name is upper-cased, so expected has to be given in upper case.
bool Upper(const std::string& name, const char* expected) {
    return ToUpperCase(name) == expected;
}

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The C library has no converter of the JIS sets as DICOM uses them (the bytes after the escape
// sequence, without it). Their bytes are re-coded for EUC-JP or SHIFT_JIS, which hold the same
// sets, and checked strictly so that bytes outside the set fail instead of turning into other
// characters. "UTF-16" and "UTF-32" are read with or without a byte-order mark (host order without
// one) and written in host order after a mark of our own, so a cached descriptor gives the same
// result on every call.
bool DecodeToPivot(const std::string& name, const std::string& text, std::string& pivotName,
                   std::string& pivotText) {
    pivotText = text;
    if (Upper(name, "JIS_X0201")) {
        // Bytes from 0x80 up must be the half-width katakana, 0xA1 to 0xDF. The other high bytes
        // include SHIFT_JIS lead bytes, which would join with the byte after them into a character
        // of another set.
        for (unsigned char byte : text) {
            if (byte >= 0x80 && !InRange(byte, 0xA1, 0xDF)) {
                return false;
            }
        }
        pivotName = "SHIFT_JIS";
        return true;
    }
    if (Upper(name, "JIS_X0208") || Upper(name, "ISO-IR-159")) {
        const bool supplementary = Upper(name, "ISO-IR-159");
        if (text.size() % 2 != 0) {
            return false;
        }
        pivotText.clear();
        for (std::size_t i = 0; i < text.size(); i += 2) {
            const auto first = static_cast<unsigned char>(text[i]);
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (!InRange(first, 0x21, 0x7E) || !InRange(second, 0x21, 0x7E)) {
                return false;
            }
            // EUC-JP marks a character of the supplementary set with 0x8F and sets the high bit of
            // both code bytes: 30 21 becomes B0 A1 for JIS_X0208 and 8F B0 A1 for ISO-IR-159.
            if (supplementary) {
                pivotText += static_cast<char>(0x8F);
            }
            pivotText += static_cast<char>(first | 0x80);
            pivotText += static_cast<char>(second | 0x80);
        }
        pivotName = "EUC-JP";
        return true;
    }
    const bool utf16 = Upper(name, "UTF-16");
    if (utf16 || Upper(name, "UTF-32")) {
        // The lengths are given because the UTF-32 marks contain zero bytes, at which a plain C
        // string would end.
        const std::string le = utf16 ? std::string("\xFF\xFE", 2) : std::string("\xFF\xFE\x00\x00", 4);
        const std::string be = utf16 ? std::string("\xFE\xFF", 2) : std::string("\x00\x00\xFE\xFF", 4);
        const std::string base = utf16 ? "UTF-16" : "UTF-32";
        // A mark decides the byte order and is removed: FF FE 41 00 is read as UTF-16LE with the
        // text 41 00. A text shorter than the mark does not match and falls through to host order.
        if (text.compare(0, le.size(), le) == 0) {
            pivotName = base + "LE";
            pivotText.erase(0, le.size());
        } else if (text.compare(0, be.size(), be) == 0) {
            pivotName = base + "BE";
            pivotText.erase(0, be.size());
        } else {
            pivotName = GetEncodingName(utf16 ? Utf16Encoding(true) : Utf32Encoding(true));
        }
        return true;
    }
    pivotName = name;
    return true;
}

// Names the encoding iconv is to write for a target. For "UTF-16" and "UTF-32" it is the form with
// a fixed byte order, so that the mark comes from EncodeFromPivot alone.
std::string EncodePivotName(const std::string& name) {
    if (Upper(name, "JIS_X0201")) {
        return "SHIFT_JIS";
    }
    if (Upper(name, "JIS_X0208") || Upper(name, "ISO-IR-159")) {
        return "EUC-JP";
    }
    if (Upper(name, "UTF-16")) {
        return GetEncodingName(Utf16Encoding(true));
    }
    if (Upper(name, "UTF-32")) {
        return GetEncodingName(Utf32Encoding(true));
    }
    return name;
}

// The counterpart of DecodeToPivot for the output: checks that the converted bytes fit the target
// set and rewrites them in place. On false the text is not to be used.
bool EncodeFromPivot(const std::string& name, std::string& text) {
    if (Upper(name, "JIS_X0201")) {
        // SHIFT_JIS can also hold two-byte characters, which JIS_X0201 lacks. Their lead bytes lie
        // outside 0xA1 to 0xDF, so such a text fails here.
        for (unsigned char byte : text) {
            if (byte >= 0x80 && !InRange(byte, 0xA1, 0xDF)) {
                return false;
            }
        }
        return true;
    }
    if (Upper(name, "JIS_X0208") || Upper(name, "ISO-IR-159")) {
        const bool supplementary = Upper(name, "ISO-IR-159");
        const std::size_t step = supplementary ? 3 : 2;
        // EUC-JP output may mix in characters of other sets, such as one-byte ASCII. These show up
        // as a wrong length here or as a byte out of range in the loop: a lone "A" is one byte and
        // fails, while "AB" has the right length but fails as 41 42.
        if (text.size() % step != 0) {
            return false;
        }
        std::string bytes;
        for (std::size_t i = 0; i < text.size(); i += step) {
            if (supplementary && static_cast<unsigned char>(text[i]) != 0x8F) {
                return false;
            }
            const auto first = static_cast<unsigned char>(text[i + step - 2]);
            const auto second = static_cast<unsigned char>(text[i + step - 1]);
            if (!InRange(first, 0xA1, 0xFE) || !InRange(second, 0xA1, 0xFE)) {
                return false;
            }
            // Clearing the high bit gives back the set's own code, so B0 A1 becomes 30 21; a
            // leading 0x8F is dropped.
            bytes += static_cast<char>(first & 0x7F);
            bytes += static_cast<char>(second & 0x7F);
        }
        text = std::move(bytes);
        return true;
    }
    if (Upper(name, "UTF-16") && !text.empty()) {
        const char16_t mark = 0xFEFF;
        // The mark's bytes are copied as they lie in memory, which is the host order the text was
        // written in. An empty text gets no mark.
        text.insert(0, reinterpret_cast<const char*>(&mark), sizeof mark);
    } else if (Upper(name, "UTF-32") && !text.empty()) {
        const char32_t mark = 0xFEFF;
        text.insert(0, reinterpret_cast<const char*>(&mark), sizeof mark);
    }
    return true;
}

// The DICOM sets this converter reaches through others of the C library.
const char* const RoutedNames[] = {"JIS_X0201", "JIS_X0208", "ISO-IR-159"};

bool IsRoutedName(const std::string& name) {
    return std::any_of(std::begin(RoutedNames), std::end(RoutedNames),
                       [&name](const char* routed) { return Upper(name, routed); });
}

// The C library's converter configuration, read once on first use.
const GconvConfiguration& MachineConfiguration() {
    static const GconvConfiguration configuration = GconvConfiguration::OfMachine();
    return configuration;
}

// The conversion without an error message: on failure out is empty. out must be another string
// than text, since it is cleared before text is looked at.
bool ConvertQuietly(const std::string& text, const std::string& sourceName, std::string& out,
                    const std::string& targetName, bool transliterate, bool discardInvalid) {
    out.clear();
    if (text.empty()) {
        return true;
    }
    std::string pivotName;
    std::string pivotText;
    if (!DecodeToPivot(sourceName, text, pivotName, pivotText)) {
        return false;
    }
    // Between two routed sets the way leads through UTF-8.
    if (IsRoutedName(sourceName) && IsRoutedName(targetName)) {
        std::string utf8;
        // The nested call has "UTF-8" as its source, which is not a routed name, so it cannot come
        // back here. Both options apply to that second leg; bytes invalid in the source set fail
        // the first leg even with discardInvalid.
        return RunIconv(pivotText, pivotName, "UTF-8", false, utf8) &&
               ConvertQuietly(utf8, "UTF-8", out, targetName, transliterate, discardInvalid);
    }
    std::string target = EncodePivotName(targetName);
    // The suffixes go on after EncodePivotName, which compares whole names. They become part of
    // the cache key, so "EUC-JP" and "EUC-JP//TRANSLIT" have separate descriptors.
    if (transliterate) {
        target += "//TRANSLIT";
    }
    if (discardInvalid) {
        target += "//IGNORE";
    }
    std::string converted;
    // discardInvalid does not loosen EncodeFromPivot: a character that iconv can write but the
    // target set lacks still fails the whole text.
    if (!RunIconv(pivotText, pivotName, target, discardInvalid, converted) ||
        !EncodeFromPivot(targetName, converted)) {
        return false;
    }
    out = std::move(converted);
    return true;
}

// Relies on the order of the Encoding values: whatever is numbered between ISO_IR_6 and ISO_IR_159
// counts as a DICOM set and has its ESC bytes refused by ConvertEncodedText.
bool IsDicomCharacterSet(int32_t encoding) {
    return encoding == Encoding::ASCII ||
           (encoding >= Encoding::ISO_IR_6 && encoding <= Encoding::ISO_IR_159);
}

} // namespace

EncodingConverter::EncodingConverter(const std::string& sourceName, const std::string& targetName) {
    // The answer is dropped here; IsOpen tells whether both names were accepted.
    Open(sourceName, targetName);
}

EncodingConverter::~EncodingConverter() {
    Close();
}

bool EncodingConverter::Open(const std::string& sourceName, const std::string& targetName) {
    // Closing first means that a refused name leaves the channel closed with empty names, not open
    // on its former pair.
    Close();
    if (!IsEncodingSupported(sourceName) || !IsEncodingSupported(targetName)) {
        return false;
    }
    m_SourceName = sourceName;
    m_TargetName = targetName;
    // The descriptor for this pair is first asked for when a text is converted, so a conversion
    // can still fail on an open channel.
    m_Open = true;
    return true;
}

// Descriptors stay in the thread's cache, so closing and reopening a channel costs no new
// iconv_open for a pair already used on that thread.
bool EncodingConverter::Close() {
    const bool wasOpen = m_Open;
    m_Open = false;
    m_SourceName.clear();
    m_TargetName.clear();
    return wasOpen;
}

bool EncodingConverter::Convert(const std::string& text, std::string& out, bool transliterate,
                                bool discardInvalid) const {
    if (!m_Open && !text.empty()) {
        // Both names are empty on a closed channel, so "abc" gives: Cannot convert 'abc' from ''
        // (invalid code) to '' (invalid code).
        out = FormatConversionError(text, m_SourceName, m_TargetName);
        return false;
    }
    return ConvertEncoding(text, m_SourceName, out, m_TargetName, transliterate, discardInvalid);
}

// On failure this returns the error message in place of the text; a caller that must tell the two
// apart needs the overload with the bool answer.
std::string EncodingConverter::Convert(const std::string& text, bool transliterate,
                                       bool discardInvalid) const {
    std::string out;
    Convert(text, out, transliterate, discardInvalid);
    return out;
}

bool ConvertEncoding(const std::string& text, const std::string& sourceName, std::string& out,
                     const std::string& targetName, bool transliterate, bool discardInvalid) {
    if (ConvertQuietly(text, sourceName, out, targetName, transliterate, discardInvalid)) {
        return true;
    }
    out = FormatConversionError(text, sourceName, targetName);
    return false;
}

bool ConvertEncodedText(int32_t targetEncoding, const std::string& text, int32_t sourceEncoding,
                        std::string& out) {
    const std::string sourceName = GetEncodingName(sourceEncoding);
    const std::string targetName = GetEncodingName(targetEncoding);
    // Checked before converting because ESC is a valid control character in these sets, so iconv
    // could pass it through without an error. Texts in other encodings, such as UTF-8, may contain
    // it.
    if (IsDicomCharacterSet(sourceEncoding) && text.find('\x1B') != std::string::npos) {
        out = FormatConversionError(text, sourceName, targetName);
        return false;
    }
    return ConvertEncoding(text, sourceName, out, targetName);
}

std::string FormatConversionError(const std::string& text, const std::string& sourceName,
                                  const std::string& targetName) {
    // The text goes in byte for byte, still in its source encoding.
    std::string message = "Cannot convert '" + text + "' from '" + sourceName + "'";
    if (!IsEncodingSupported(sourceName)) {
        message += " (invalid code)";
    }
    message += " to '" + targetName + "'";
    if (!IsEncodingSupported(targetName)) {
        message += " (invalid code)";
    }
    return message;
}

bool IsEncodingSupported(const std::string& name) {
    // The C library takes an empty name for the locale's character set, so it has to be refused
    // before the probe.
    if (name.empty()) {
        return false;
    }
    if (IsRoutedName(name)) {
        return true;
    }
    // Supported is what a converter opens by: every listed name, and the other forms the C library
    // takes for one (a "//TRANSLIT" suffix, blanks it drops). The answer is cached.
    const std::string upper = ToUpperCase(name);
    // UTF-8 serves as the other side of the probe, and one working direction is enough. Probing
    // with the upper-cased name lets "latin1" and "LATIN1" share a cache entry, and failed probes
    // are remembered too.
    return ThreadCache().Get(upper, "UTF-8") != NoDescriptor ||
           ThreadCache().Get("UTF-8", upper) != NoDescriptor;
}

const std::set<std::string>& GetSupportedEncodings() {
    // The language runs this initializer once even when several threads arrive together, so the
    // set can be read without a lock afterwards.
    static const std::set<std::string> names = [] {
        std::set<std::string> all = MachineConfiguration().GetNames();
        all.insert(std::begin(RoutedNames), std::end(RoutedNames));
        return all;
    }();
    return names;
}

const std::vector<std::vector<std::string>>& GetEncodingAliasGroups() {
    static const std::vector<std::vector<std::string>> groups = MachineConfiguration().GetAliasGroups();
    return groups;
}

std::string DescribeSupportedEncodings() {
    std::string text;
    for (const std::string& name : GetSupportedEncodings()) {
        text += name + '\n';
    }
    return text;
}

std::string DescribeEncodingAliasGroups() {
    std::string text;
    for (const auto& group : GetEncodingAliasGroups()) {
        for (const std::string& name : group) {
            text += name + ' ';
        }
        text += '\n';
    }
    return text;
}

bool AreEncodingsSupported(const std::vector<std::string>& names) {
    // Without this test the loop would find nothing to refuse and answer true for an empty list.
    if (names.empty()) {
        return false;
    }
    for (const auto& name : names) {
        if (!IsEncodingSupported(name)) {
            return false;
        }
    }
    return true;
}

std::string GetLocaleCharset() {
    return "UTF-8";
}

std::string ToUpperCase(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) {
        // Works on the letters a to z alone, so the result does not depend on the process locale
        // and bytes of multi-byte characters stay as they are.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

} // namespace Orvane::DataModule
