#pragma once

#include <cstdint>
#include <string>

#include "DataSet/DataErrorKind.h"
#include "DataSet/DataErrorSeverity.h"
#include "DataSet/DataErrorStatics.h"

namespace Orvane::DataModule {

// One problem a reader or writer met: how serious it is and what kind it is. Subclasses add what
// they know (the attribute, its value) to the text.
class DataError : public DataErrorStatics {
public:
    DataError() = default;
    DataError(int32_t severity, int32_t kind) : m_Severity(severity), m_Kind(kind) {}
    virtual ~DataError() = default;

    // The severity text fitted to 10 characters, the separator, the kind text fitted to 30 (a
    // longer text is cut and ends with "..."). Subclasses append their fields, each after the
    // separator.
    virtual std::string ToString(const std::string& separator) const;

    int32_t GetSeverity() const { return m_Severity; }
    int32_t GetKind() const { return m_Kind; }

    static constexpr std::size_t SeverityWidth = 10;
    static constexpr std::size_t KindWidth = 30;
    // The end of a text cut to its field's width.
    static const char* const CutSuffix;

private:
    int32_t m_Severity = DataErrorSeverity::None;
    int32_t m_Kind = DataErrorKind::None;
};

} // namespace Orvane::DataModule
