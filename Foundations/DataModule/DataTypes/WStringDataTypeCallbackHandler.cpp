/*
 * Builds one byte string from the segments of a text, for a given list of character sets.
 * WStringDataType::GetValue passes the segments to Handle in order and then calls Finish. The last
 * set and G0 designation written carry over between calls, so an escape sequence goes out only on
 * a change of set.
 */
#include "DataTypes/WStringDataTypeCallbackHandler.h"

namespace Orvane::DataModule {

WStringDataTypeCallbackHandler::WStringDataTypeCallbackHandler(std::string& output,
                                                               const MultiCharSetDataType& charSets)
    : m_Output(output), m_CharSets(charSets), m_Current(charSets.ValueAt(0)) {
    m_InitialG0 = CharSet::GetG0EscapeSequence(m_Current);
    m_CurrentG0 = m_InitialG0;
}

bool WStringDataTypeCallbackHandler::Handle(const EncodedString& segment) {
    // The search starts at the front of the list and not at m_Current, so a segment that an
    // earlier set can hold switches back to that set.
    for (const auto& [position, element] : m_CharSets.GetValues()) {
        (void)position;
        if (element.IsNull()) {
            continue;
        }
        const CharSet::Enum set = element.GetValue();
        EncodedString converted;
        bool inG0 = segment.ConvertTo(CharSet::GetG0Encoding(set), converted);
        if (!inG0 && !segment.ConvertTo(CharSet::GetG1Encoding(set), converted)) {
            continue;
        }
        if (set != m_Current) {
            const std::string escape =
                inG0 ? CharSet::GetG0EscapeSequence(set) : CharSet::GetG1EscapeSequence(set);
            m_Output += escape;
            if (inG0 && !escape.empty()) {
                m_CurrentG0 = escape;
            }
            m_Current = set;
            m_EscapeWritten = true;
        }
        m_Output += converted.GetText();
        return true;
    }
    return true;
}

void WStringDataTypeCallbackHandler::Finish() {
    if (!m_Output.empty() && m_EscapeWritten && m_CurrentG0 != m_InitialG0) {
        m_Output += m_InitialG0;
        m_CurrentG0 = m_InitialG0;
    }
}

} // namespace Orvane::DataModule
