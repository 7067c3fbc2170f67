#pragma once

#include "DataSet/ImageDataRow.h"
#include "DataTypes/CodedNumberDataType.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/VantelImageClassification.h"

namespace Orvane::DataModule {

// A visible-light image (endoscopic or photographic: the intra-oral and face cameras): its anatomy
// and the suite's private image classification.
class VlImageDataRow : public ImageDataRow {
public:
    VlImageDataRow();
    ~VlImageDataRow() override;
    VlImageDataRow& operator=(const VlImageDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // Read from the suite's private sequences when a file has no standard one.
    AnatomicRegionDataType m_AnatomicRegionSequence;
    ToothListDataType m_PrimaryAnatomicStructureSequence;
    // Private; reads -1 (not set) until a file or the importer sets it.
    CodedNumberDataType<VantelImageClassification::Enum> m_ImageClassification;
};

} // namespace Orvane::DataModule
