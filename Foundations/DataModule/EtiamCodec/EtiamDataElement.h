#pragma once

#include <string>

#include "DicomCodec/DicomDataElement.h"
#include "DicomVendor/DcmAcc32.h"
#include "EtiamCodec/EtiamDataElementCodec.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The element of one node of a data set held by the DICOM access library: the attribute, what the
// library says of this occurrence, and the codec that converts its value through the library. The
// node belongs to the library's data set; the element never frees it. The closing marks of a walk
// have no node.
class EtiamDataElement : public DicomDataElement {
public:
    // The "Unknown" attribute, no node.
    EtiamDataElement();
    // The element of a node as the library has it: tag, VR and value length from the library,
    // identifier, name, multiplicity and retired flag from the dictionary entry of the tag, whose VR
    // also stands in for a VR the library gives as UN or does not know. A sequence is of kind
    // Sequence. Only for a bound library.
    explicit EtiamDataElement(DcAccNode node);
    // The attribute on a node, its texts in the character sets given.
    EtiamDataElement(const DicomAttribute& attribute, DcAccNode node, const MultiCharSetDataType& charSets);
    ~EtiamDataElement() override;
    // The codec is bound to this very element.
    EtiamDataElement(const EtiamDataElement&) = delete;
    EtiamDataElement& operator=(const EtiamDataElement&) = delete;

    // With the flag set, the element's Clear; with it clear, nothing.
    void Clear(bool all) override;

    DicomDataElementCodec& GetCodec() override { return m_Codec; }
    const DicomDataElementCodec& GetCodec() const override { return m_Codec; }

    DcAccNode GetNode() const { return m_Node; }
    // Binds the node, and the codec again (it takes the element's character sets).
    void SetNode(DcAccNode node);
    // The file a Pixel Data element's encapsulated frames are read from.
    const std::string& GetFilePath() const { return m_FilePath; }
    void SetFilePath(const std::string& path) { m_FilePath = path; }

private:
    DcAccNode m_Node = nullptr;
    std::string m_FilePath;
    EtiamDataElementCodec m_Codec;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
