#pragma once

#include <memory>
#include <string>

#include "DicomFile/DicomFileDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The DICOM file adapter over the system's own data set and Part 10 stream (adapter type 2). Open
// reads the whole file into one data set, Pixel Data and overlay data kept by position and read
// frame by frame from the still open file; elements are handed out as views (VantelDataElement)
// decoded and encoded by the own element codec; a data set opened for writing becomes a file at
// Close, through a temporary file put in place only when the whole file was written.
class VantelFileDataAdapter : public DicomFileDataAdapter {
public:
    explicit VantelFileDataAdapter(const std::string& fileName);
    ~VantelFileDataAdapter() override;

    // Releases the data set, the walk and the file stream; the controller, the transformer and the
    // character set of the base stay.
    void ResetInstanceState() override;

    bool IsDicomFile(bool allowRaw) override;
    std::unique_ptr<DicomDataElement> FindElement(const std::int32_t& id, DicomDataElement* parent,
                                                  const std::uint32_t& itemIndex) override;
    std::unique_ptr<DicomDataElement> GetItem(DicomDataElement* sequence,
                                              const std::uint32_t& itemIndex) override;
    bool HasElement(const std::int32_t& id, DicomDataElement* parent) override;
    // A file damaged after the start of its pixel data still opens for reading, with every element
    // up to Pixel Data; as the source of a rewrite it does not.
    bool Open(const std::int32_t& mode, const std::string& fileName) override;
    // Writes the file meta information in explicit VR little endian with its group length, then the
    // data set: implicit VR for Implicit VR Little Endian, big endian for Explicit VR Big Endian,
    // explicit VR little endian for every other syntax (encapsulated ones too). A Transfer Syntax
    // UID naming a native syntax is set to the one the data set is written in. Values of a rewritten
    // file that were kept by position (pixel and overlay data) are taken from the source first.
    bool Close(const TransferSyntax::Enum* transferSyntax) override;
    bool RemoveElement(const std::int32_t& id) override;
    bool RemoveTag(const std::uint32_t& tag) override;
    // The frame container element grows frame by frame as the codec encodes: the count is not used.
    std::unique_ptr<DicomDataElement> AddPixelDataElement(const std::int32_t& id, DicomDataElement* parent,
                                                          const std::uint32_t& frameCount) override;
    std::unique_ptr<DicomDataElement> AddElement(const std::int32_t& id, DicomDataElement* parent,
                                                 bool asElement,
                                                 const std::int32_t& valueRepresentation) override;
    // The places of the open file's frames: the value of native Pixel Data, or the fragments of
    // encapsulated Pixel Data walked once. None for a data set inflated from a deflated file, whose
    // places are not the file's.
    std::unique_ptr<StoredFrameSource> OpenStoredFrames() override;
    DicomDataElement* FirstElement() override;
    DicomDataElement* NextElement() override;
    bool IsEncapsulated(DicomDataElement* element) override;

protected:
    FileInputDataStream::Fault GetFileFault() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the makers of the own file adapter (type 2) in the adapter factory. Programs and tests
// call it once at start, before they ask the factory for a DICOM file adapter.
bool RegisterVantelFileDataAdapter();

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
