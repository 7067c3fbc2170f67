/*
 * Moves the scalpel's identity and type between memory, the configuration store and XML. Load and
 * Save work through the shared VeloConfigPaths instance, whose path is set before the keys are
 * used. The name takes part in none of these forms; it travels only from object to object.
 * Equality looks at the identity alone, and Save relies on that.
 */
#include "Core/Parameters/VeloParamScalpel.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

namespace Keys = VeloKeys::Scalpel;

namespace {

const wxString SectionName = wxS("Scalpel");

// The number stored under the key, -1 when it is missing; whether it was there.
bool ReadNumber(VeloConfigPaths& paths, const VeloKeyword& key, int& value) {
    double number = -1.0;
    const bool found = paths.ReadDouble(key.GetKey(), number, true);
    // A missing number gives -1 whatever the caller's variable held, so after Load a missing type
    // is -1 and not the default 2.
    value = found ? TruncateToInt(number) : -1;
    return found;
}

int IntegerAttribute(const wxXmlNode* element, const VeloKeyword& key, int fallback) {
    double number = 0.0;
    // Unlike ReadNumber, a missing attribute keeps the caller's fallback.
    return VeloParameter::GetXmlValue(element, key.GetKey(), number, true) ? TruncateToInt(number) : fallback;
}

} // namespace

VeloParamScalpel::VeloParamScalpel() : VeloParameter(SectionName) {}

VeloParamScalpel::VeloParamScalpel(int id, const std::string& name, int type)
    : VeloParameter(SectionName), m_Id(id), m_Type(type), m_Name(name) {}

VeloParamScalpel::VeloParamScalpel(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamScalpel*>(&other)) {
        m_Id = same->m_Id;
        m_Type = same->m_Type;
        m_Name = same->m_Name;
    }
}

bool VeloParamScalpel::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    // Both reads run before the results are combined; a direct && would skip the type when the
    // identity is missing.
    const bool id = ReadNumber(paths, Keys::Id, m_Id);
    const bool type = ReadNumber(paths, Keys::Type, m_Type);
    return id && type;
}

bool VeloParamScalpel::Save(const wxString& suffix) {
    VeloParamScalpel stored;
    stored.Load(suffix);
    // Only identities are compared: with 3 stored and 3 here, nothing is written even when the
    // types differ. An empty store loads as -1, so a section without a region writes nothing
    // either.
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    const bool id = paths.WriteDouble(Keys::Id.GetKey(), m_Id, true);
    const bool type = paths.WriteDouble(Keys::Type.GetKey(), m_Type, true);
    // The type is written even if the identity failed; FinishSave gets the combined result.
    return FinishSave(id && type);
}

wxString VeloParamScalpel::ToString() const {
    return TextEntry(Keys::Id, FormatInteger(m_Id)) + wxS("\n") + TextEntry(Keys::Type, FormatInteger(m_Type));
}

void VeloParamScalpel::SetDefaults() {
    m_Id = -1;
    m_Type = 2;
}

void VeloParamScalpel::ReadXml(const wxXmlNode* element) {
    SetDefaults();
    // A null or foreign element leaves identity -1 and type 2.
    if (element == nullptr || element->GetName() != GetName()) {
        return;
    }
    m_Id = IntegerAttribute(element, Keys::Id, m_Id);
    m_Type = IntegerAttribute(element, Keys::Type, m_Type);
}

std::unique_ptr<wxXmlNode> VeloParamScalpel::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, GetName());
    AddXmlValue(element.get(), Keys::Id.GetKey(), FormatInteger(m_Id), true);
    AddXmlValue(element.get(), Keys::Type.GetKey(), FormatInteger(m_Type), true);
    return element;
}
