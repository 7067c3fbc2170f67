#pragma once

#include "DataSet/CorePatientDataSet.h"
#include "DataTypes/UIDDataType.h"

namespace Orvane::DataModule {

// Adds the questions about the presentation states that apply to an image.
class PresentationStatePatientDataSet : public CorePatientDataSet {
public:
    PresentationStatePatientDataSet() = default;
    explicit PresentationStatePatientDataSet(DataSetType::Enum type) : CorePatientDataSet(type) {}
    ~PresentationStatePatientDataSet() override;

    void Dispose(bool disposing) override;

    // Every presentation-state row of the instances table, into a collection emptied first.
    bool GetPresentationStateRows(DataCollection<InstanceDataRow*>& states) const;
    // The presentation states that reference the image (or one frame of it), into a collection
    // emptied first; false when the image's SOP instance UID is not set.
    bool GetPresentationStates(const InstanceDataRow* image, DataCollection<InstanceDataRow*>& states) const;
    bool GetPresentationStates(const InstanceDataRow* image, unsigned int frameNumber,
                               DataCollection<InstanceDataRow*>& states) const;
    bool GetPresentationStates(const UIDDataType& sopInstanceUID,
                               DataCollection<InstanceDataRow*>& states) const;
    bool GetPresentationStates(const UIDDataType& sopInstanceUID, unsigned int frameNumber,
                               DataCollection<InstanceDataRow*>& states) const;
};

} // namespace Orvane::DataModule
