#pragma once

#include "DataSet/InstanceDataRow.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/PersonNameDataType.h"

namespace Orvane::DataModule {

// The Presentation State Identification module, and the questions through which a patient data
// set finds the presentation states that apply to an image. A presentation state of no known
// kind references nothing: every question answers false here, and the row of each kind that
// keeps references answers them.
class PresentationStateDataRow : public InstanceDataRow {
public:
    using FrameNumbers = MultiCodedStringDataType<NumberDataType<unsigned int>, unsigned int>;

    PresentationStateDataRow();
    ~PresentationStateDataRow() override;
    PresentationStateDataRow& operator=(const PresentationStateDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    virtual bool AddReferencedImage(const UIDDataType& seriesInstanceUID, const UIDDataType& sopInstanceUID,
                                    const SOPClass::Enum& sopClass, const FrameNumbers& frameNumbers);
    virtual bool AddReferencedImage(const UIDDataType& seriesInstanceUID, const UIDDataType& sopInstanceUID,
                                    const SOPClass::Enum& sopClass, const unsigned int& frameNumber);
    virtual bool AddReferencedImage(const UIDDataType& seriesInstanceUID, const UIDDataType& sopInstanceUID,
                                    const SOPClass::Enum& sopClass);
    virtual bool AddReferencedImage(const InstanceDataRow& image, const FrameNumbers& frameNumbers);
    virtual bool AddReferencedImage(const InstanceDataRow& image, const unsigned int& frameNumber);
    virtual bool AddReferencedImage(const InstanceDataRow& image);
    virtual bool IsImageReferenced(const UIDDataType& sopInstanceUID, const unsigned int& frameNumber) const;
    virtual bool IsImageReferenced(const UIDDataType& sopInstanceUID) const;
    virtual bool IsImageReferenced(const InstanceDataRow& image, const unsigned int& frameNumber) const;
    virtual bool IsImageReferenced(const InstanceDataRow& image) const;

    // (0070,0082) with (0070,0083).
    DateTimeDataType m_PresentationCreationDateTime;
    StringDataType m_ContentLabel;
    WStringDataType m_ContentDescription;
    PersonNameDataType m_ContentCreatorName;
};

} // namespace Orvane::DataModule
