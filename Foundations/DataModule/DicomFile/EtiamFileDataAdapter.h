#pragma once

#include <memory>
#include <string>

#include "DicomFile/DicomFileDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The DICOM file adapter over the external DICOM access library (adapter type 0). The library holds
// the data set as a tree of nodes; every element handed out wraps one node and converts its value
// through the library's element codec (EtiamDataElement). Values stay in the file until they are
// asked for; encapsulated frames are read from the file where the library says they lie.
//
// Every operation but Initialize and Close first binds the library (EnsureDcmAcc32Loaded) and fails
// when it cannot. An element found, got or added takes the VR the library holds for it when the
// library knows one, as the file stored it: a signed value of an attribute the dictionary gives as
// US or SS reads signed, and the words of pixel data read as words.
class EtiamFileDataAdapter : public DicomFileDataAdapter {
public:
    explicit EtiamFileDataAdapter(const std::string& fileName);
    ~EtiamFileDataAdapter() override;

    // Whether the library can be loaded at all; nothing stays loaded.
    bool Initialize() override;
    // Releases the data set, the root element, the walk and its stack; the base's state stays.
    void ResetInstanceState() override;

    // A Part 10 file by the library; with allowRaw also a data set without the Part 10 header whose
    // first tag is (0002,0000), (0008,0000), (0008,0001), (0008,0005) or (0008,0008).
    bool IsDicomFile(bool allowRaw) override;
    std::unique_ptr<DicomDataElement> FindElement(const std::int32_t& id, DicomDataElement* parent,
                                                  const std::uint32_t& itemIndex) override;
    std::unique_ptr<DicomDataElement> GetItem(DicomDataElement* sequence,
                                              const std::uint32_t& itemIndex) override;
    bool HasElement(const std::int32_t& id, DicomDataElement* parent) override;
    bool Open(const std::int32_t& mode, const std::string& fileName) override;
    // Opened for writing: the library saves the data set to the adapter's file as a Part 10 file in
    // the transfer syntax its Transfer Syntax UID names (through a temporary file); the answer is
    // whether it was saved. The transfer syntax given here is not used.
    bool Close(const TransferSyntax::Enum* transferSyntax) override;
    bool RemoveElement(const std::int32_t& id) override;
    bool RemoveTag(const std::uint32_t& tag) override;
    // The count is handed to the library unchanged.
    std::unique_ptr<DicomDataElement> AddPixelDataElement(const std::int32_t& id, DicomDataElement* parent,
                                                          const std::uint32_t& frameCount) override;
    std::unique_ptr<DicomDataElement> AddElement(const std::int32_t& id, DicomDataElement* parent,
                                                 bool asElement,
                                                 const std::int32_t& valueRepresentation) override;
    DicomDataElement* FirstElement() override;
    DicomDataElement* NextElement() override;
    bool IsEncapsulated(DicomDataElement* element) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Installs the maker of the file adapter over the DICOM access library (type 0) in the adapter
// factory; the factory makes none while the library cannot be loaded.
bool RegisterEtiamFileDataAdapter();

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
