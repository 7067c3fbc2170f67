/*
 * Copies, clears and tracks the state of a related series by passing each call on to its two UIDs
 * and its purposes.
 */
#include "DataTypes/RelatedSeriesDataType.h"

namespace Orvane::DataModule {

RelatedSeriesDataType::RelatedSeriesDataType(const RelatedSeriesDataType& other)
    : m_StudyInstanceUID(other.m_StudyInstanceUID), m_SeriesInstanceUID(other.m_SeriesInstanceUID),
      m_Purposes(other.m_Purposes) {}

RelatedSeriesDataType& RelatedSeriesDataType::operator=(const RelatedSeriesDataType& other) {
    // Without this check, assigning an object to itself would clear the values before they are
    // copied.
    if (this != &other) {
        Clear();
        m_StudyInstanceUID = other.m_StudyInstanceUID;
        m_SeriesInstanceUID = other.m_SeriesInstanceUID;
        m_Purposes = other.m_Purposes;
    }
    return *this;
}

RelatedSeriesDataType::~RelatedSeriesDataType() = default;

bool RelatedSeriesDataType::IsNull() const {
    return m_StudyInstanceUID.IsNull() && m_SeriesInstanceUID.IsNull();
}

bool RelatedSeriesDataType::IsModified() const {
    // True only when both UIDs and the purposes are all modified; one unmodified member is enough
    // for false.
    return m_StudyInstanceUID.IsModified() && m_SeriesInstanceUID.IsModified() && m_Purposes.IsModified();
}

void RelatedSeriesDataType::SetModified(bool modified) {
    m_StudyInstanceUID.SetModified(modified);
    m_SeriesInstanceUID.SetModified(modified);
    m_Purposes.SetModified(modified);
}

void RelatedSeriesDataType::Clear() {
    m_StudyInstanceUID.SetNull();
    m_SeriesInstanceUID.SetNull();
    m_Purposes.Clear();
}

} // namespace Orvane::DataModule
