#pragma once

#include <string>

#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One code sequence item: code value, coding scheme designator and version, code meaning. The
// item is null, or present, as its code value is.
class CodeSequenceDataType {
public:
    CodeSequenceDataType() = default;
    CodeSequenceDataType(const CodeSequenceDataType& other);
    CodeSequenceDataType& operator=(const CodeSequenceDataType& other);
    virtual ~CodeSequenceDataType();

    // The code value as stored.
    virtual std::string GetCodeValueText() const;
    // "<meaning> [<designator>]".
    virtual std::string GetMeaningText() const;
    // "'<code value>' (<meaning> [<designator>])".
    virtual std::string ToString() const;
    // The four texts become null; the argument matters to the items built on this one.
    virtual void SetNull(bool all);

    std::string ToDisplayString() const { return ToString(); }
    void Clear() { SetNull(true); }
    void SetModified(bool modified);
    bool IsNull() const { return m_CodeValue.IsNull(); }
    bool IsModified() const { return m_CodeValue.IsModified(); }

    WStringDataType m_CodeValue;
    WStringDataType m_CodingSchemeDesignator;
    WStringDataType m_CodingSchemeVersion;
    WStringDataType m_CodeMeaning;

protected:
    void NullTexts();
};

} // namespace Orvane::DataModule
