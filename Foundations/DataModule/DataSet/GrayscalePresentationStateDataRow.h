#pragma once

#include "DataSet/PresentationStateDataRow.h"
#include "DataTypes/CoreMultiDataType.h"
#include "DataTypes/SeriesReferenceDataType.h"

namespace Orvane::DataModule {

// A grayscale softcopy presentation state: how a set of images is shown. It keeps the images it
// applies to, grouped by series as the Referenced Series Sequence does; its payload (what the
// application stores with it) travels as the instance's custom data.
class GrayscalePresentationStateDataRow : public PresentationStateDataRow {
public:
    GrayscalePresentationStateDataRow();
    ~GrayscalePresentationStateDataRow() override;
    GrayscalePresentationStateDataRow& operator=(const GrayscalePresentationStateDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // Adds an image under the reference of its series, made under the next key the first time the
    // series is met. False, and nothing added, for an image without SOP instance UID or already
    // referenced in that series. No frame numbers: the whole image.
    bool AddReferencedImage(const UIDDataType& seriesInstanceUID, const UIDDataType& sopInstanceUID,
                            const SOPClass::Enum& sopClass, const FrameNumbers& frameNumbers) override;
    bool AddReferencedImage(const UIDDataType& seriesInstanceUID, const UIDDataType& sopInstanceUID,
                            const SOPClass::Enum& sopClass, const unsigned int& frameNumber) override;
    bool AddReferencedImage(const UIDDataType& seriesInstanceUID, const UIDDataType& sopInstanceUID,
                            const SOPClass::Enum& sopClass) override;
    // The same with the UIDs and SOP class of an instance row of a patient data set and its
    // series; false for a row outside one or without a series.
    bool AddReferencedImage(const InstanceDataRow& image, const FrameNumbers& frameNumbers) override;
    bool AddReferencedImage(const InstanceDataRow& image, const unsigned int& frameNumber) override;
    bool AddReferencedImage(const InstanceDataRow& image) override;
    // A frame is referenced when its image is referenced with that frame number or without any
    // (a reference without frame numbers stands for every frame of the image).
    bool IsImageReferenced(const UIDDataType& sopInstanceUID, const unsigned int& frameNumber) const override;
    bool IsImageReferenced(const UIDDataType& sopInstanceUID) const override;
    bool IsImageReferenced(const InstanceDataRow& image, const unsigned int& frameNumber) const override;
    bool IsImageReferenced(const InstanceDataRow& image) const override;

    // By key from 0, in the order the series were first referenced.
    CoreMultiDataType<SeriesReferenceDataType, unsigned int> m_ReferencedSeriesSequence;
};

} // namespace Orvane::DataModule
