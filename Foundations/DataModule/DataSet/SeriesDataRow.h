#pragma once

#include "DataSet/PatientDataSetDataRow.h"
#include "DataTypes/BodyPart.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/Modality.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PatientPosition.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/RelatedSeriesDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One series of a patient data set (the General Series module), under its study. The series
// table picks the row class from the SOP class of the instances being read and stamps that SOP
// class on the row, so a series always knows which instances it takes; one subclass per family
// of SOP classes adds its few series attributes and presets the modality.
class SeriesDataRow : public PatientDataSetDataRow {
public:
    SeriesDataRow();
    ~SeriesDataRow() override;
    // The SOP class is not copied: a row keeps the one it was made for.
    SeriesDataRow& operator=(const SeriesDataRow& other);

    // Leaves the SOP class as it is.
    void Clear(bool releaseCustomData = true) override;

    SOPClass::Enum GetSOPClass() const { return m_SOPClassUID.GetValue(); }
    bool IsSOPClass(SOPClass::Enum sopClass) const { return m_SOPClassUID == sopClass; }

    CodedStringDataType<Modality::Enum> m_Modality;
    // Null after construction, reading a series UID of its own made on first read.
    UIDDataType m_SeriesInstanceUID;
    NumberDataType<int> m_SeriesNumber;
    CodedStringDataType<Laterality::Enum> m_Laterality;
    // (0008,0021) with (0008,0031).
    DateTimeDataType m_SeriesDateTime;
    CoreMultiDataType<PersonNameDataType, unsigned int> m_PerformingPhysicianName;
    WStringDataType m_ProtocolName;
    WStringDataType m_SeriesDescription;
    CoreMultiDataType<PersonNameDataType, unsigned int> m_OperatorsName;
    CodedStringDataType<BodyPart::Enum> m_BodyPartExamined;
    CodedStringDataType<PatientPosition::Enum> m_PatientPosition;
    CoreMultiDataType<RelatedSeriesDataType, unsigned int> m_RelatedSeriesSequence;
    // The SOP class of the series' instances (no attribute of its own); set by the table.
    CodedStringDataType<SOPClass::Enum> m_SOPClassUID;
};

} // namespace Orvane::DataModule
