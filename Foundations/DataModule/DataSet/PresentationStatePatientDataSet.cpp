#include "DataSet/PresentationStatePatientDataSet.h"

#include "DataSet/PresentationStateDataRow.h"

namespace Orvane::DataModule {

namespace {
// The states of the collection that the test keeps; the others are taken out.
template <typename Test> void Keep(DataCollection<InstanceDataRow*>& states, Test test) {
    DataCollection<InstanceDataRow*> kept;
    for (InstanceDataRow* row : states) {
        const auto* state = dynamic_cast<const PresentationStateDataRow*>(row);
        if (state != nullptr && test(*state)) {
            kept.Add(row);
        }
    }
    states = kept;
}
} // namespace

PresentationStatePatientDataSet::~PresentationStatePatientDataSet() {
    PresentationStatePatientDataSet::Dispose(false);
}

void PresentationStatePatientDataSet::Dispose(bool disposing) {
    if (disposing) {
        CorePatientDataSet::Dispose(true);
    }
}

bool PresentationStatePatientDataSet::GetPresentationStateRows(
    DataCollection<InstanceDataRow*>& states) const {
    if (!GetInstanceRows(states)) {
        return false;
    }
    Keep(states, [](const PresentationStateDataRow& state) {
        return state.IsOfCategory(DataRowCategory::PresentationState);
    });
    return true;
}

bool PresentationStatePatientDataSet::GetPresentationStates(const InstanceDataRow* image,
                                                            DataCollection<InstanceDataRow*>& states) const {
    if (image == nullptr) {
        states.Clear();
        return false;
    }
    return GetPresentationStates(image->m_SOPInstanceUID, states);
}

bool PresentationStatePatientDataSet::GetPresentationStates(const InstanceDataRow* image,
                                                            unsigned int frameNumber,
                                                            DataCollection<InstanceDataRow*>& states) const {
    if (image == nullptr) {
        states.Clear();
        return false;
    }
    return GetPresentationStates(image->m_SOPInstanceUID, frameNumber, states);
}

bool PresentationStatePatientDataSet::GetPresentationStates(const UIDDataType& sopInstanceUID,
                                                            DataCollection<InstanceDataRow*>& states) const {
    states.Clear();
    if (sopInstanceUID.IsNull() || !GetPresentationStateRows(states)) {
        return false;
    }
    Keep(states, [&sopInstanceUID](const PresentationStateDataRow& state) {
        return state.IsImageReferenced(sopInstanceUID);
    });
    return true;
}

bool PresentationStatePatientDataSet::GetPresentationStates(const UIDDataType& sopInstanceUID,
                                                            unsigned int frameNumber,
                                                            DataCollection<InstanceDataRow*>& states) const {
    states.Clear();
    if (sopInstanceUID.IsNull() || !GetPresentationStateRows(states)) {
        return false;
    }
    Keep(states, [&sopInstanceUID, frameNumber](const PresentationStateDataRow& state) {
        return state.IsImageReferenced(sopInstanceUID, frameNumber);
    });
    return true;
}

} // namespace Orvane::DataModule
