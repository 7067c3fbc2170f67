/*
 * Resets and copies the image attributes that ScImageDataRow adds to ImageDataRow. Both jobs name
 * the fields one by one, so a new field belongs in Clear and in the assignment alike.
 */
#include "DataSet/ScImageDataRow.h"

namespace Orvane::DataModule {

ScImageDataRow::ScImageDataRow() {
    SetRowType(DataRowType::ScImage);
}

ScImageDataRow::~ScImageDataRow() {
    ScImageDataRow::Clear(false);
}

void ScImageDataRow::Clear(bool releaseCustomData) {
    m_DateTimeOfSecondaryCapture.SetNull();
    m_AnatomicRegionSequence.Clear();
    m_PrimaryAnatomicStructureSequence.Clear();
    m_ImagePositionPatient.Clear();
    m_ImageOrientationPatient.Clear();
    m_SliceThickness.SetNull();
    m_ImageLaterality.SetNull();
    m_PixelSpacing.Clear();
    m_ImageClassification.SetNull();
    // The destructor and the assignment pass false, since ImageDataRow's own destructor or
    // assignment takes care of the inherited part. True is for emptying the whole row.
    if (releaseCustomData) {
        ImageDataRow::Clear(true);
    }
}

ScImageDataRow& ScImageDataRow::operator=(const ScImageDataRow& other) {
    if (this == &other) {
        return *this;
    }
    ScImageDataRow::Clear(false);
    // Runs before the fields below, so the inherited image attributes are already in place when
    // they are copied.
    ImageDataRow::operator=(other);
    m_DateTimeOfSecondaryCapture = other.m_DateTimeOfSecondaryCapture;
    m_AnatomicRegionSequence = other.m_AnatomicRegionSequence;
    m_PrimaryAnatomicStructureSequence = other.m_PrimaryAnatomicStructureSequence;
    m_ImagePositionPatient = other.m_ImagePositionPatient;
    m_ImageOrientationPatient = other.m_ImageOrientationPatient;
    m_SliceThickness = other.m_SliceThickness;
    m_ImageLaterality = other.m_ImageLaterality;
    m_PixelSpacing = other.m_PixelSpacing;
    m_ImageClassification = other.m_ImageClassification;
    return *this;
}

} // namespace Orvane::DataModule
