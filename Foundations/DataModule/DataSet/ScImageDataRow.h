#pragma once

#include "DataSet/ImageDataRow.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/VantelImageClassification.h"

namespace Orvane::DataModule {

// A secondary capture image (and an imported image no other class fits): when it was captured,
// its anatomy and geometry, and the suite's private image classification.
class ScImageDataRow : public ImageDataRow {
public:
    ScImageDataRow();
    ~ScImageDataRow() override;
    ScImageDataRow& operator=(const ScImageDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // (0018,1012) with (0018,1014).
    DateTimeDataType m_DateTimeOfSecondaryCapture;
    // Read from the suite's private sequences when a file has no standard one.
    AnatomicRegionDataType m_AnatomicRegionSequence;
    ToothListDataType m_PrimaryAnatomicStructureSequence;
    ImagePositionDataType m_ImagePositionPatient;
    ImageOrientationDataType m_ImageOrientationPatient;
    NumberDataType<double> m_SliceThickness;
    CodedStringDataType<Laterality::Enum> m_ImageLaterality;
    PixelSpacingDataType m_PixelSpacing;
    // Private; reads -1 (not set) until a file or the importer sets it.
    CodedNumberDataType<VantelImageClassification::Enum> m_ImageClassification;
};

} // namespace Orvane::DataModule
