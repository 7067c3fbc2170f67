#include "DataSet/PresentationStateDataRow.h"

namespace Orvane::DataModule {

PresentationStateDataRow::PresentationStateDataRow() {
    SetRowType(DataRowType::PresentationState);
}

PresentationStateDataRow::~PresentationStateDataRow() {
    PresentationStateDataRow::Clear(false);
}

void PresentationStateDataRow::Clear(bool releaseCustomData) {
    m_PresentationCreationDateTime.SetNull();
    m_ContentLabel.SetNull();
    m_ContentDescription.SetNull();
    m_ContentCreatorName.SetNull();
    if (releaseCustomData) {
        InstanceDataRow::Clear(true);
    }
}

PresentationStateDataRow& PresentationStateDataRow::operator=(const PresentationStateDataRow& other) {
    if (this == &other) {
        return *this;
    }
    PresentationStateDataRow::Clear(false);
    InstanceDataRow::operator=(other);
    m_PresentationCreationDateTime = other.m_PresentationCreationDateTime;
    m_ContentLabel = other.m_ContentLabel;
    m_ContentDescription = other.m_ContentDescription;
    m_ContentCreatorName = other.m_ContentCreatorName;
    return *this;
}

bool PresentationStateDataRow::AddReferencedImage(const UIDDataType&, const UIDDataType&,
                                                  const SOPClass::Enum&, const FrameNumbers&) {
    return false;
}

bool PresentationStateDataRow::AddReferencedImage(const UIDDataType&, const UIDDataType&,
                                                  const SOPClass::Enum&, const unsigned int&) {
    return false;
}

bool PresentationStateDataRow::AddReferencedImage(const UIDDataType&, const UIDDataType&,
                                                  const SOPClass::Enum&) {
    return false;
}

bool PresentationStateDataRow::AddReferencedImage(const InstanceDataRow&, const FrameNumbers&) {
    return false;
}

bool PresentationStateDataRow::AddReferencedImage(const InstanceDataRow&, const unsigned int&) {
    return false;
}

bool PresentationStateDataRow::AddReferencedImage(const InstanceDataRow&) {
    return false;
}

bool PresentationStateDataRow::IsImageReferenced(const UIDDataType&, const unsigned int&) const {
    return false;
}

bool PresentationStateDataRow::IsImageReferenced(const UIDDataType&) const {
    return false;
}

bool PresentationStateDataRow::IsImageReferenced(const InstanceDataRow&, const unsigned int&) const {
    return false;
}

bool PresentationStateDataRow::IsImageReferenced(const InstanceDataRow&) const {
    return false;
}

} // namespace Orvane::DataModule
