#pragma once

namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule {
class DicomDataElement;
} // namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule

namespace Orvane::DataModule::DataAdapterModule {

// What DataAdapter::ForEachElement hands each element of its store to. The element belongs to
// the adapter and is valid only during the call.
class DataElementVisitor {
public:
    virtual ~DataElementVisitor() = default;
    // Whether the walk goes on.
    virtual bool Visit(DicomCodecModule::DicomDataElement& element) = 0;
};

} // namespace Orvane::DataModule::DataAdapterModule
