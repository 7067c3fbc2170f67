/*
 * Builds the fixed-width start of an error's text, by which DataErrors later recognises its own
 * report files.
 */
#include "DataSet/DataError.h"

#include "Common/TextHelpers.h"

namespace Orvane::DataModule {

const char* const DataError::CutSuffix = "...";

std::string DataError::ToString(const std::string& separator) const {
    return FitToWidth(SeverityToString(m_Severity), ' ', SeverityWidth) + separator +
           FitToWidth(KindToString(m_Kind), ' ', KindWidth, CutSuffix);
}

} // namespace Orvane::DataModule
