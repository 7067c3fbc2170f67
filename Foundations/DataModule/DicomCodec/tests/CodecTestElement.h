#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/DicomDataSetFrameContainerElement.h"
#include "DicomCodec/VantelDataElement.h"
#include "Dictionary/DicomDictionary.h"

namespace CodecTest {

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

// A stored element of an attribute with the VR and VM a case needs, its value bytes, and the own
// back end's view over it.
class TestElement {
public:
    TestElement(std::int32_t id, std::int32_t vr, std::int32_t vm, const std::string& bytes = std::string(),
                const MultiCharSetDataType& charSets = MultiCharSetDataType(CharSet::DefaultRepertoire),
                bool frameContainer = false)
        : m_Holder(frameContainer ? new DicomDataSetFrameContainerElement(DicomDictionary::Find(id))
                                  : new DicomDataSetElement(DicomDictionary::Find(id))) {
        m_Holder->VR = vr;
        SetBytes(bytes);
        m_View.reset(new VantelDataElement(m_Holder.get(), charSets));
        m_View->VR = vr;
        m_View->VM = vm;
    }

    void SetBytes(const std::string& bytes) {
        if (!bytes.empty())
            std::memcpy(m_Holder->GetBuffer(static_cast<std::uint32_t>(bytes.size())), bytes.data(), bytes.size());
        m_Holder->Length = static_cast<std::uint32_t>(bytes.size());
        if (m_View)
            m_View->ValueLength = m_Holder->Length;
    }

    VantelDataElementCodec& Codec() { return m_View->GetVantelCodec(); }
    VantelDataElement& View() { return *m_View; }
    DicomDataSetElement& Holder() { return *m_Holder; }
    // The stored value, as many bytes as its length says.
    std::string Bytes() const {
        const std::uint8_t* bytes = m_Holder->GetBytes();
        return bytes ? std::string(reinterpret_cast<const char*>(bytes), m_Holder->Length) : std::string();
    }

private:
    std::unique_ptr<DicomDataSetElement> m_Holder;
    std::unique_ptr<VantelDataElement> m_View;
};

} // namespace CodecTest
