/*
 * Maps an escape sequence at the start of a text to the encoding of the bytes after it. The
 * constructor fills the map from the Designations table by way of Initialize, AddCharSet and
 * AddSequence, and Lookup only reads it. Find does the same lookup on the shared instance.
 */
#include "CharSet/CharSetEscapeSequence.h"

#include "CharSet/CharSet.h"

namespace Orvane::DataModule {

namespace {

// The sequences DICOM assigns to the defined terms with code extensions, and the encoding of the
// bytes each one introduces. A G1 designation (ESC ) I, ESC - x, ESC $ ) C) leaves G0 as it was; the
// encodings of those segments hold the G0 set as well, so the ASCII delimiters inside convert.
struct Designation {
    CharSet::Enum term;
    // An empty sequence registers nothing, and the encoding beside it is then not used.
    const char* g0;
    StringEncoding g0Encoding;
    const char* g1;
    StringEncoding g1Encoding;
};

// Both sequences of ISO 2022 IR 13 select JIS_X0201 here, while the CharSet table gives ISO_IR_14
// for its G1, so neither table can replace the other.
const Designation Designations[] = {
    {CharSet::ISO_2022_IR_6, "\x1B(B", Encoding::ISO_IR_6, "", Encoding::ASCII},
    {CharSet::ISO_2022_IR_13, "\x1B(J", Encoding::JIS_X0201, "\x1B)I", Encoding::JIS_X0201},
    {CharSet::ISO_2022_IR_100, "\x1B(B", Encoding::ISO_IR_6, "\x1B-A", Encoding::ISO_IR_100},
    {CharSet::ISO_2022_IR_101, "\x1B(B", Encoding::ISO_IR_6, "\x1B-B", Encoding::ISO_IR_101},
    {CharSet::ISO_2022_IR_109, "\x1B(B", Encoding::ISO_IR_6, "\x1B-C", Encoding::ISO_IR_109},
    {CharSet::ISO_2022_IR_110, "\x1B(B", Encoding::ISO_IR_6, "\x1B-D", Encoding::ISO_IR_110},
    {CharSet::ISO_2022_IR_126, "\x1B(B", Encoding::ISO_IR_6, "\x1B-F", Encoding::ISO_IR_126},
    {CharSet::ISO_2022_IR_127, "\x1B(B", Encoding::ISO_IR_6, "\x1B-G", Encoding::ISO_IR_127},
    {CharSet::ISO_2022_IR_138, "\x1B(B", Encoding::ISO_IR_6, "\x1B-H", Encoding::ISO_IR_138},
    {CharSet::ISO_2022_IR_144, "\x1B(B", Encoding::ISO_IR_6, "\x1B-L", Encoding::ISO_IR_144},
    {CharSet::ISO_2022_IR_148, "\x1B(B", Encoding::ISO_IR_6, "\x1B-M", Encoding::ISO_IR_148},
    {CharSet::ISO_2022_IR_166, "\x1B(B", Encoding::ISO_IR_6, "\x1B-T", Encoding::ISO_IR_166},
    {CharSet::ISO_2022_IR_87, "\x1B$B", Encoding::JIS_X0208, "", Encoding::ASCII},
    {CharSet::ISO_2022_IR_149, "", Encoding::ASCII, "\x1B$)C", Encoding::EUC_KR},
    {CharSet::ISO_2022_IR_159, "\x1B$(D", Encoding::ISO_IR_159, "", Encoding::ASCII},
};

// Lookup returns a reference, so a miss needs an object that outlives the call.
const CharSetEscapeSequence::Entry& EmptyEntry() {
    static const CharSetEscapeSequence::Entry empty;
    return empty;
}

} // namespace

CharSetEscapeSequence::CharSetEscapeSequence() {
    Initialize();
}

CharSetEscapeSequence::~CharSetEscapeSequence() {
    m_Entries.clear();
}

const CharSetEscapeSequence::Entry& CharSetEscapeSequence::Find(const std::string& text) {
    return Instance()->Lookup(text);
}

const CharSetEscapeSequence::Entry& CharSetEscapeSequence::Lookup(const std::string& text) const {
    // No 3-byte sequence begins a 4-byte one, so the shorter probe goes first.
    for (std::size_t length : {std::size_t{3}, std::size_t{4}}) {
        // substr stops at the end of the text, so a short or empty text simply misses. For ESC $ )
        // C the first probe, ESC $ ), finds nothing and the second finds EUC_KR. A sequence of
        // another length would also need its length in this loop.
        const auto found = m_Entries.find(text.substr(0, length));
        if (found != m_Entries.end()) {
            return found->second;
        }
    }
    return EmptyEntry();
}

bool CharSetEscapeSequence::Initialize() {
    // Terms without a designation add nothing, which counts as success. The walk follows the enum,
    // so where terms share a sequence the lowest one sets its encoding.
    for (int32_t value = CharSet::Unknown; value < CharSet::Count; ++value) {
        const auto term = static_cast<CharSet::Enum>(value);
        const Designation* designation = nullptr;
        for (const auto& row : Designations) {
            if (row.term == term) {
                designation = &row;
            }
        }
        const bool added = designation == nullptr
                               ? AddCharSet(false, "", Encoding::ASCII, "", Encoding::ASCII)
                               : AddCharSet(true, designation->g0, designation->g0Encoding, designation->g1,
                                            designation->g1Encoding);
        if (!added) {
            return false;
        }
    }
    return true;
}

bool CharSetEscapeSequence::AddCharSet(bool usesCodeExtensions, const std::string& g0Sequence,
                                       StringEncoding g0Encoding, const std::string& g1Sequence,
                                       StringEncoding g1Encoding) {
    if (!usesCodeExtensions) {
        return true;
    }
    return AddSequence(g0Sequence, g0Encoding) && AddSequence(g1Sequence, g1Encoding);
}

bool CharSetEscapeSequence::AddSequence(const std::string& sequence, StringEncoding encoding) {
    // ESC ( B occurs in eleven rows: the first adds it and the other ten are skipped, which loses
    // nothing because all give ISO_IR_6. The fifteen rows leave 16 entries.
    if (sequence.empty() || m_Entries.count(sequence) != 0) {
        return true;
    }
    return m_Entries.emplace(sequence, Entry{sequence, encoding}).second;
}

} // namespace Orvane::DataModule
