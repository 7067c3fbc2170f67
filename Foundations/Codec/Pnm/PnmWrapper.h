#pragma once

#include <cstdint>
#include <istream>
#include <string>

// The Netpbm header reader: PBM, PGM and PPM in plain and raw form and PAM of depth 1 or 3. Problems go
// to the debug log under the name "PnmWrapper" and end in a false result, never in an exit.

// Magic numbers: first byte times 256 plus the second.
enum PnmFormat : int {
    PnmFormatP1 = 20529,
    PnmFormatP2 = 20530,
    PnmFormatP3 = 20531,
    PnmFormatP4 = 20532,
    PnmFormatP5 = 20533,
    PnmFormatP6 = 20534,
    PnmFormatP7 = 20535,
};

// A PAM header is reported as the raw PGM or PPM it is read like.
bool PnmReadHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval, int& format);

int PnmReadMagicNumber(std::istream& stream);
// One byte, comments ("#" to the end of the line) read as their line end; 0 at the end of the stream.
char PnmGetChar(std::istream& stream);
bool PnmGetBit(std::istream& stream);
// A decimal number after white space; 0 (logged) for junk or a number too large.
unsigned PnmGetUnsigned(std::istream& stream);
// Skips the white space and comments before a sample of a plain image. False, with one message, when the
// data ends first.
bool PnmSkipToSample(std::istream& stream);
void PnmReadPbmHeader(std::istream& stream, unsigned& width, unsigned& height);
void PnmReadPgmHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval);
void PnmReadPpmHeader(std::istream& stream, unsigned& width, unsigned& height, unsigned& maxval);
bool PnmReadPamHeader(std::istream& stream, int& format, unsigned& width, unsigned& height, unsigned& maxval);

// What the lines of a PAM header said so far.
struct PnmPamHeader {
    unsigned width = 0;
    unsigned height = 0;
    unsigned depth = 0;
    unsigned maxval = 0;
    bool widthSeen = false;
    bool heightSeen = false;
    bool depthSeen = false;
    bool maxvalSeen = false;
    bool ended = false;
    std::string tupleType;
};

bool PnmReadPamHeaderLines(std::istream& stream, PnmPamHeader& header);
// False for a line that is refused (after its message); reading goes on either way.
bool PnmParsePamHeaderLine(const std::string& line, PnmPamHeader& header);
void PnmSplitHeaderLine(const std::string& line, std::string& keyword, std::string& value);
bool PnmCheckImageSize(unsigned width, unsigned height);
