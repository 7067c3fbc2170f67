#include "DataTypes/WStringDataType.h"

#include "CharSet/CharSetEscapeSequence.h"
#include "DataTypes/WStringDataTypeCallbackHandler.h"

namespace Orvane::DataModule {

namespace {

// Bytes before the first escape sequence are in the initial state of the first set: its G0 and,
// for the single-byte sets, its G1 ("ISO 2022 IR 13" starts with katakana in G1, "ISO 2022 IR 100"
// with Latin-1). Only the default repertoire reads as plain ASCII.
StringEncoding LeadingEncoding(const MultiCharSetDataType& charSets) {
    const CharSet::Enum base = CharSet::ToBaseForm(charSets.ValueAt(0));
    if (base == CharSet::DefaultRepertoire || CharSet::IsMultiByte(base)) {
        return Encoding::ASCII;
    }
    return CharSet::GetG0Encoding(base);
}

} // namespace

WStringDataType::WStringDataType() : m_CharSets(CharSet::DefaultRepertoire) {}

WStringDataType::WStringDataType(const std::string& utf8) : WStringDataType() {
    SetValue(utf8);
}

void WStringDataType::SetValue(const std::string& text, StringEncoding encoding) {
    StringDataType::SetValue(text);
    m_Segments.Clear();
    m_Segments.PushBack(EncodedString(text, encoding));
}

void WStringDataType::SetValue(const MultiCharSetDataType& charSets, const std::string& raw) {
    StringDataType::SetValue(raw);
    m_CharSets = charSets;
    m_Segments.Clear();
    if (charSets.IsNull()) {
        m_Segments.PushBack(EncodedString(raw, Encoding::ASCII));
        return;
    }
    // A lone ISO 2022 set may still switch with escape sequences and starts in its G1 set, so it
    // is read as the several-set case is.
    const CharSet::Enum only = charSets.ValueAt(charSets.GetValues().begin()->first);
    if (charSets.Count() == 1 && !CharSet::UsesCodeExtensions(only)) {
        m_Segments.PushBack(EncodedString(raw, CharSet::GetG0Encoding(only)));
        return;
    }
    TextList pieces;
    SplitBefore(raw, '\x1B', pieces);
    for (const auto& piece : pieces) {
        const bool escaped = !piece.empty() && piece[0] == '\x1B';
        if (escaped && piece.size() <= 3) {
            continue; // nothing but a designation
        }
        if (!escaped) {
            m_Segments.PushBack(EncodedString(piece, LeadingEncoding(charSets)));
            continue;
        }
        // An escape sequence the table does not know stays in the bytes; the conversion refuses it.
        const CharSetEscapeSequence::Entry& entry = CharSetEscapeSequence::Find(piece);
        m_Segments.PushBack(EncodedString(RemovePrefix(piece, entry.sequence), entry.encoding));
    }
}

std::string WStringDataType::GetValue(StringEncoding encoding) const {
    return m_Segments.JoinTo(EncodedString(), encoding).GetText();
}

bool WStringDataType::GetValue(std::string& out, StringEncoding encoding) const {
    out.clear();
    EncodedString joined;
    if (m_Segments.IsEmpty() || !m_Segments.JoinTo(joined, EncodedString(), encoding)) {
        return false;
    }
    out = joined.GetText();
    return true;
}

std::string WStringDataType::GetValue(const MultiCharSetDataType& charSets) const {
    MultiCharSetDataType sets(charSets);
    if (sets.IsNull()) {
        return ToString();
    }
    if (sets.GetValue(0).IsNull()) {
        sets[0].SetValue(CharSet::DefaultRepertoire);
    }
    std::string output;
    if (sets.Count() == 1 && !CharSet::UsesCodeExtensions(sets.ValueAt(0))) {
        GetValue(output, CharSet::GetG0Encoding(sets.ValueAt(0)));
        return output;
    }
    const CharSet::Enum second = sets.Count() > 1 ? sets.ValueAt(1) : CharSet::Unknown;
    if (CharSet::UsesCodeExtensions(second) && second != CharSet::ISO_2022_IR_149) {
        sets[0].SetValue(CharSet::ToCodeExtensionForm(sets.ValueAt(0)));
    }
    WStringDataTypeCallbackHandler writer(output, sets);
    m_Segments.ForEach(writer);
    writer.Finish();
    return output;
}

WStringDataType WStringDataType::ConvertedTo(StringEncoding encoding) const {
    WStringDataType copy(*this);
    copy.m_Segments = m_Segments.ConvertTo(encoding);
    return copy;
}

bool WStringDataType::operator==(const WStringDataType& other) const {
    return !IsNull() && !other.IsNull() && StringDataType::GetValue() == other.StringDataType::GetValue() &&
           m_Segments == other.m_Segments;
}

void WStringDataType::OnClear() {
    StringDataType::OnClear();
    m_CharSets.Clear();
    m_Segments.Clear();
}

} // namespace Orvane::DataModule
