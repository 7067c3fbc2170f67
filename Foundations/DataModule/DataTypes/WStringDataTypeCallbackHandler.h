#pragma once

#include <string>

#include "CharSet/EncodedStringList.h"
#include "DataTypes/MultiCharSetDataType.h"

namespace Orvane::DataModule {

// Writes the segments of a text into the first character set of a list that can hold each one,
// with the escape sequence of a set in front when the set changes. Segments no set can hold are
// left out.
class WStringDataTypeCallbackHandler : public EncodedStringList::CallbackHandler {
public:
    WStringDataTypeCallbackHandler(std::string& output, const MultiCharSetDataType& charSets);

    bool Handle(const EncodedString& segment) override;
    // Back to the first set's G0 when another G0 set was designated; a G1 designation leaves the
    // delimiters in G0 and needs no return.
    void Finish();
    bool EscapeWritten() const { return m_EscapeWritten; }

private:
    std::string& m_Output;
    const MultiCharSetDataType& m_CharSets;
    CharSet::Enum m_Current;
    bool m_EscapeWritten = false;
    std::string m_InitialG0;
    std::string m_CurrentG0;
};

} // namespace Orvane::DataModule
