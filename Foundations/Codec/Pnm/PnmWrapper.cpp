#include "Pnm/PnmWrapper.h"

#include "TraceLog/NxDebuggerString.h"

#include <cerrno>
#include <cstdlib>

#define PNM_LOG NxDebuggerString(__FILE__, __LINE__, "PnmWrapper")

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsWhite(char c) {
    return IsSpace(c) || c == '\v' || c == '\f';
}

void ReadPlainHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval,
                     const char* tooLarge) {
    width = PnmGetUnsigned(stream);
    height = PnmGetUnsigned(stream);
    const unsigned value = PnmGetUnsigned(stream);
    if (value >= 65536)
        PNM_LOG(tooLarge, value, 65535u);
    else if (value == 0)
        PNM_LOG("maxval of input image is zero.");
    else
        maxval = value;
}

// A header number: decimal digits only, no sign, nothing after them.
bool ParseHeaderNumber(const std::string& keyword, const std::string& value, unsigned& out) {
    if (value.empty()) {
        PNM_LOG("Missing value for %s in PAM file header.", keyword.c_str());
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(value.c_str(), &end, 10);
    if (errno == ERANGE || number > 0xFFFFFFFFll || number < -0xFFFFFFFFll) {
        PNM_LOG("Too-large value for %s in PAM file header: '%s'", keyword.c_str(), value.c_str());
        return false;
    }
    if (end == value.c_str() || *end != '\0') {
        PNM_LOG("Non-numeric value for %s in PAM file header: '%s'", keyword.c_str(), value.c_str());
        return false;
    }
    if (number < 0) {
        PNM_LOG("Negative value for %s in PAM file header: '%s'", keyword.c_str(), value.c_str());
        return false;
    }
    out = static_cast<unsigned>(number);
    return true;
}

} // namespace

int PnmReadMagicNumber(std::istream& stream) {
    const int first = stream.get();
    const int second = first == std::char_traits<char>::eof() ? first : stream.get();
    if (first == std::char_traits<char>::eof() || second == std::char_traits<char>::eof()) {
        PNM_LOG("Error reading magic number from Netpbm image stream.  Most often, this means your input "
                "file is empty.");
        return 0;
    }
    return first * 256 + second;
}

char PnmGetChar(std::istream& stream) {
    int c = stream.get();
    if (c == std::char_traits<char>::eof()) {
        PNM_LOG("EOF / read error reading a byte");
        return 0;
    }
    if (c == '#') {
        do {
            c = stream.get();
            if (c == std::char_traits<char>::eof()) {
                PNM_LOG("EOF / read error reading a byte");
                return 0;
            }
        } while (c != '\n' && c != '\r');
    }
    return static_cast<char>(c);
}

bool PnmGetBit(std::istream& stream) {
    char c;
    do
        c = PnmGetChar(stream);
    while (IsSpace(c));
    if (c == '1')
        return true;
    if (c != '0')
        PNM_LOG("junk in file where bits should be");
    return false;
}

unsigned PnmGetUnsigned(std::istream& stream) {
    char c;
    do
        c = PnmGetChar(stream);
    while (IsSpace(c));
    if (c < '0' || c > '9') {
        PNM_LOG("junk in file where an unsigned integer should be");
        return 0;
    }
    unsigned value = 0;
    while (c >= '0' && c <= '9') {
        const unsigned digit = unsigned(c - '0');
        if (value > 214748364u - digit) {
            PNM_LOG("ASCII decimal integer in file is too large to be processed.");
            return 0;
        }
        value = value * 10 + digit;
        c = PnmGetChar(stream);
    }
    return value;
}

bool PnmSkipToSample(std::istream& stream) {
    const int end = std::char_traits<char>::eof();
    for (int c = stream.peek(); c != end; c = stream.peek()) {
        if (c == '#') {
            do
                c = stream.get();
            while (c != end && c != '\n' && c != '\r');
            continue;
        }
        if (!IsSpace(char(c)))
            return true;
        stream.get();
    }
    PNM_LOG("EOF / read error reading a byte");
    return false;
}

void PnmReadPbmHeader(std::istream& stream, unsigned& width, unsigned& height) {
    width = PnmGetUnsigned(stream);
    height = PnmGetUnsigned(stream);
}

void PnmReadPgmHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval) {
    ReadPlainHeader(stream, width, height, maxval,
                    "maxval of input image (%u) is too large.  The maximum allowed by PGM is %u.");
}

void PnmReadPpmHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval) {
    ReadPlainHeader(stream, width, height, maxval,
                    "maxval of input image (%u) is too large.  The maximum allowed by the PPM is %u.");
}

void PnmSplitHeaderLine(const std::string& line, std::string& keyword, std::string& value) {
    size_t i = 0;
    while (i < line.size() && IsWhite(line[i]))
        ++i;
    const size_t start = i;
    while (i < line.size() && !IsWhite(line[i]))
        ++i;
    keyword = line.substr(start, std::min<size_t>(i - start, 8));
    while (i < line.size() && IsWhite(line[i]))
        ++i;
    value = line.substr(i, 256);
    while (!value.empty() && IsWhite(value.back()))
        value.pop_back();
}

bool PnmParsePamHeaderLine(const std::string& line, PnmPamHeader& header) {
    std::string keyword, value;
    PnmSplitHeaderLine(line, keyword, value);
    if (keyword == "ENDHDR") {
        header.ended = true;
        return true;
    }
    struct Number {
        const char* keyword;
        unsigned* value;
        bool* seen;
    };
    const Number numbers[] = {{"WIDTH", &header.width, &header.widthSeen},
                              {"HEIGHT", &header.height, &header.heightSeen},
                              {"DEPTH", &header.depth, &header.depthSeen},
                              {"MAXVAL", &header.maxval, &header.maxvalSeen}};
    for (const Number& number : numbers) {
        if (keyword != number.keyword)
            continue;
        if (!ParseHeaderNumber(keyword, value, *number.value))
            return false;
        *number.seen = true;
        return true;
    }
    if (keyword == "TUPLTYPE") {
        const size_t length = header.tupleType.size() + (header.tupleType.empty() ? 0 : 1) + value.size();
        if (length > 255) {
            PNM_LOG("TUPLTYPE value too long in PAM header");
            return false;
        }
        if (!header.tupleType.empty())
            header.tupleType += '\n';
        header.tupleType += value;
        return true;
    }
    PNM_LOG("Unrecognized header line: '%s'.  Possible missing ENDHDR line?", keyword.c_str());
    return false;
}

bool PnmReadPamHeaderLines(std::istream& stream, PnmPamHeader& header) {
    // The rest of the magic number's line.
    for (int c = stream.get(); c != std::char_traits<char>::eof() && c != '\n'; c = stream.get()) {
    }
    while (!header.ended) {
        std::string line;
        bool complete = false;
        for (int c = stream.get(); c != std::char_traits<char>::eof(); c = stream.get()) {
            if (c == '\n') {
                complete = true;
                break;
            }
            line += static_cast<char>(c);
            if (line.size() > 255)
                break;
        }
        if (!complete) {
            PNM_LOG("EOF or error reading file while trying to read the PAM header");
            return false;
        }
        if (!line.empty() && line[0] == '#')
            continue;
        bool blank = true;
        for (char c : line)
            blank = blank && IsWhite(c);
        if (blank)
            continue;
        PnmParsePamHeaderLine(line, header);
    }
    const struct {
        bool failed;
        const char* message;
    } checks[] = {{!header.heightSeen, "No HEIGHT header line in PAM header"},
                  {!header.widthSeen, "No WIDTH header line in PAM header"},
                  {!header.depthSeen, "No DEPTH header line in PAM header"},
                  {!header.maxvalSeen, "No MAXVAL header line in PAM header"},
                  {header.height == 0, "HEIGHT value is zero in PAM header"},
                  {header.width == 0, "WIDTH value is zero in PAM header"},
                  {header.depth == 0, "DEPTH value is zero in PAM header"},
                  {header.maxval == 0, "MAXVAL value is zero in PAM header"}};
    for (const auto& check : checks)
        if (check.failed) {
            PNM_LOG("%s", check.message);
            return false;
        }
    if (header.maxval >= 65536) {
        PNM_LOG("MAXVAL value (%lu) in PAM header is greater than %u", static_cast<unsigned long>(header.maxval),
                65535u);
        return false;
    }
    return true;
}

bool PnmReadPamHeader(std::istream& stream, int& format, unsigned& width, unsigned& height, unsigned& maxval) {
    PnmPamHeader header;
    if (!PnmReadPamHeaderLines(stream, header))
        return false;
    if (header.depth == 1)
        format = PnmFormatP5;
    else if (header.depth == 3)
        format = PnmFormatP6;
    else {
        PNM_LOG("Cannot treat PAM image as PPM or PGM, because its depth (%u) is not 1 or 3.", header.depth);
        return false;
    }
    width = header.width;
    height = header.height;
    maxval = header.maxval;
    return true;
}

bool PnmCheckImageSize(unsigned width, unsigned height) {
    if (width >= 2147483646u) {
        PNM_LOG("image width (%u) too large to be processed", width);
        return false;
    }
    if (height >= 2147483646u) {
        PNM_LOG("image height (%u) too large to be processed", height);
        return false;
    }
    return true;
}

bool PnmReadHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval, int& format) {
    if (!stream.good())
        return false;
    width = height = maxval = 0;
    const int magic = PnmReadMagicNumber(stream);
    switch (magic) {
    case PnmFormatP1:
    case PnmFormatP4:
        format = magic;
        PnmReadPbmHeader(stream, width, height);
        maxval = 1;
        break;
    case PnmFormatP2:
    case PnmFormatP5:
        format = magic;
        PnmReadPgmHeader(stream, width, height, maxval);
        break;
    case PnmFormatP3:
    case PnmFormatP6:
        format = magic;
        PnmReadPpmHeader(stream, width, height, maxval);
        break;
    case PnmFormatP7:
        if (!PnmReadPamHeader(stream, format, width, height, maxval))
            return false;
        break;
    default:
        PNM_LOG("bad magic number - not a ppm, pgm, or pbm file");
        return false;
    }
    return PnmCheckImageSize(width, height);
}
