/*
 * Sets up, resets and copies the general attributes of a series. The instance UID is tied to the
 * series UID generator at construction, and Clear sets it back to null. The SOP class stays out of
 * both Clear and the assignment.
 */
#include "DataSet/SeriesDataRow.h"

namespace Orvane::DataModule {

SeriesDataRow::SeriesDataRow() : m_SeriesInstanceUID(UIDGenerator::Series, std::string()) {
    // A subclass constructor runs later, so a row type set there takes the place of this one.
    SetRowType(DataRowType::Series);
}

SeriesDataRow::~SeriesDataRow() {
    SeriesDataRow::Clear(false);
}

void SeriesDataRow::Clear(bool releaseCustomData) {
    m_Modality.SetNull();
    m_SeriesInstanceUID.SetNull();
    m_SeriesNumber.SetNull();
    m_Laterality.SetNull();
    m_SeriesDateTime.SetNull();
    m_PerformingPhysicianName.Clear();
    m_ProtocolName.SetNull();
    m_SeriesDescription.SetNull();
    m_OperatorsName.Clear();
    m_BodyPartExamined.SetNull();
    m_PatientPosition.SetNull();
    m_RelatedSeriesSequence.Clear();
    if (releaseCustomData) {
        PatientDataSetDataRow::Clear(true);
    }
}

SeriesDataRow& SeriesDataRow::operator=(const SeriesDataRow& other) {
    if (this == &other) {
        return *this;
    }
    // Unlike ScImageDataRow, this assignment does not call its base class's operator=, so the copy
    // covers just the fields listed here.
    SeriesDataRow::Clear(false);
    m_Modality = other.m_Modality;
    m_SeriesInstanceUID = other.m_SeriesInstanceUID;
    m_SeriesNumber = other.m_SeriesNumber;
    m_Laterality = other.m_Laterality;
    m_SeriesDateTime = other.m_SeriesDateTime;
    m_PerformingPhysicianName = other.m_PerformingPhysicianName;
    m_ProtocolName = other.m_ProtocolName;
    m_SeriesDescription = other.m_SeriesDescription;
    m_OperatorsName = other.m_OperatorsName;
    m_BodyPartExamined = other.m_BodyPartExamined;
    m_PatientPosition = other.m_PatientPosition;
    m_RelatedSeriesSequence = other.m_RelatedSeriesSequence;
    return *this;
}

} // namespace Orvane::DataModule
