#include "DataSet/VlImageDataRow.h"

namespace Orvane::DataModule {

VlImageDataRow::VlImageDataRow() {
    SetRowType(DataRowType::VlImage);
}

VlImageDataRow::~VlImageDataRow() {
    VlImageDataRow::Clear(false);
}

void VlImageDataRow::Clear(bool releaseCustomData) {
    m_AnatomicRegionSequence.Clear();
    m_PrimaryAnatomicStructureSequence.Clear();
    m_ImageClassification.SetNull();
    if (releaseCustomData) {
        ImageDataRow::Clear(true);
    }
}

VlImageDataRow& VlImageDataRow::operator=(const VlImageDataRow& other) {
    if (this == &other) {
        return *this;
    }
    VlImageDataRow::Clear(false);
    ImageDataRow::operator=(other);
    m_AnatomicRegionSequence = other.m_AnatomicRegionSequence;
    m_PrimaryAnatomicStructureSequence = other.m_PrimaryAnatomicStructureSequence;
    m_ImageClassification = other.m_ImageClassification;
    return *this;
}

} // namespace Orvane::DataModule
