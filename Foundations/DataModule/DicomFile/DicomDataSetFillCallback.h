#pragma once

#include "DicomFile/DicomDataStream.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSet;

// Builds a data set from what a stream reads: elements into the innermost open item (or the
// data set itself), sequences and items into their trees. Encapsulated pixel data stay one
// element of undefined length; its fragments are not kept.
class DicomDataSetFillCallback : public DicomDataStream::CallbackHandler {
public:
    // Empties the target's fill state.
    explicit DicomDataSetFillCallback(DicomDataSet* target);

    bool OnElement(DicomDataSetElement& element, DicomDataStream& stream) override;

private:
    DicomDataSet* m_Target;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
