#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Dictionary/DicomDictionary.h"
#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"

namespace VendorCodecTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

// Cases that need the access library bound (it lies beside the tests).
class BoundLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureDcmAcc32Loaded()) << "the access library is not beside the tests";
    }
};

// VM codes of the dictionary used by the cases.
constexpr std::int32_t Single = 0;
constexpr std::int32_t Two = 7;
constexpr std::int32_t Many = 6;

// A node of a data set of the access library, of an attribute with the VR and VM a case needs and
// its value bytes, and the element over it. The library must be bound.
class VendorTestElement {
public:
    VendorTestElement(std::int32_t id, std::int32_t vr, std::int32_t vm,
                      const std::string& bytes = std::string(),
                      const MultiCharSetDataType& charSets = MultiCharSetDataType(CharSet::DefaultRepertoire))
        : m_DataSet(DcmAcc32().dcAccAllocateDataSetNode()) {
        DicomAttribute attribute = DicomDictionary::Find(id);
        attribute.VR = vr;
        attribute.VM = vm;
        DcAccNode node =
            DcmAcc32().dcAccInsertNodeWithGroupElement(m_DataSet, attribute.Group, attribute.Element, 0, 0);
        DcmAcc32().dcAccSetValueRep(node, ToEtiamValueRepresentation(vr));
        DcmAcc32().dcAccSetValue(node, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        m_Element = std::make_unique<EtiamDataElement>(attribute, node, charSets);
    }
    ~VendorTestElement() {
        m_Element.reset();
        DcmAcc32().dcAccCloseDataSet(m_DataSet);
    }
    VendorTestElement(const VendorTestElement&) = delete;
    VendorTestElement& operator=(const VendorTestElement&) = delete;

    DicomDataElementCodec& Codec() { return m_Element->GetCodec(); }
    EtiamDataElement& Element() { return *m_Element; }
    DcAccNode Node() const { return m_Element->GetNode(); }
    // The value the library holds now.
    std::string Bytes() const {
        const std::uint32_t length = DcmAcc32().dcAccGetLength(Node());
        std::string bytes(length, '\0');
        if (length > 0 && DcmAcc32().dcAccGetValue(Node(), &bytes[0]) != 1)
            return "<unreadable>";
        return bytes;
    }
    // The VR the library holds now, as a dictionary code.
    std::int32_t LibraryVR() const {
        return FromEtiamValueRepresentation(DcmAcc32().dcAccGetValueRep(Node()));
    }

private:
    DcAccNode m_DataSet;
    std::unique_ptr<EtiamDataElement> m_Element;
};

} // namespace VendorCodecTest
