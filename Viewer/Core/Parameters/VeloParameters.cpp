/*
 * Keeps an owned, mixed collection of sections and passes each batch operation on to its members.
 * A section enters through Add, which picks the class by code and copies it, or through ReadXml,
 * which builds it from an element by way of a small table. Both paths end in the one multimap,
 * whose key order decides the order of loading, saving and writing.
 */
#include "Core/Parameters/VeloParameters.h"

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DFilter.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWorkingMode.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/xml/xml.h>

namespace {

// The code promises a class and the cast checks it. An object of a class derived from Section
// passes too, but is copied as a plain Section, losing what the derived class adds.
template <class Section> std::unique_ptr<VeloParameter> CopyOf(const VeloParameter& parameter) {
    if (const auto* section = dynamic_cast<const Section*>(&parameter)) {
        return std::make_unique<Section>(*section);
    }
    return nullptr;
}

// The copy the set keeps under the code, or none.
std::unique_ptr<VeloParameter> CopyFor(int code, const VeloParameter& parameter) {
    switch (code) {
    case 0:
        return CopyOf<VeloParamImageAdjustment>(parameter);
    case 1:
        return CopyOf<VeloParam3DAdjustment>(parameter);
    case 2:
        return CopyOf<VeloParam3DClasses>(parameter);
    case 3:
        return CopyOf<VeloParamInteractionMode>(parameter);
    case 4:
        return CopyOf<VeloParamMode3D>(parameter);
    case 5:
        return CopyOf<VeloParam3DAngles>(parameter);
    case 6:
        return CopyOf<VeloParamVisibility>(parameter);
    case 7:
        // The filters come in several kinds, so the clone function makes the copy instead of
        // CopyOf; it is handed null when the parameter is no filter.
        return Clone3DFilter(dynamic_cast<const VeloParam3DFilter*>(&parameter));
    case 8:
        return CopyOf<VeloParamLevels>(parameter);
    case 9:
        return CopyOf<VeloParamShowPlanes>(parameter);
    case 10:
        return CopyOf<VeloParamViewSplit>(parameter);
    case 11:
        return CopyOf<VeloParamMedicalObject>(parameter);
    case 12:
        return CopyOf<VeloParamWorkingMode>(parameter);
    case 13:
        return CopyOf<VeloParamViewIntegration>(parameter);
    case 14:
        return CopyOf<VeloParamMeasure>(parameter);
    case 15:
        return CopyOf<VeloParamCutPlaneMode>(parameter);
    case 16:
        return CopyOf<VeloParamShowCropTool>(parameter);
    case 17:
        return CopyOf<VeloParam3DTools>(parameter);
    case 18:
        return CopyOf<VeloParamImplant>(parameter);
    case 20:
        return CopyOf<VeloParamScalpel>(parameter);
    // Code 19 has no case and ends here as well, as does any negative code.
    default:
        return nullptr;
    }
}

// The members a set reads back from XML: those that have an XML form of their own.
template <class Section> std::unique_ptr<VeloParameter> ReadMember(const wxXmlNode* element) {
    auto section = std::make_unique<Section>();
    section->ReadXml(element);
    return section;
}

// One row ties an element name to the code it is filed under and to its reader. The code must be
// the one CopyFor uses for the same class, or Get would hand out a section of another class.
struct XmlMember {
    const char* name;
    int code;
    std::unique_ptr<VeloParameter> (*read)(const wxXmlNode*);
};

// WriteXml asks every member for an element, but ReadXml knows just these names: a section given
// an XML form needs a row here to come back.
const XmlMember XmlMembers[] = {
    {"ImageAdjustement", 0, &ReadMember<VeloParamImageAdjustment>},
    {"Levels", 8, &ReadMember<VeloParamLevels>},
    {"Measure", 14, &ReadMember<VeloParamMeasure>},
    {"Implant", 18, &ReadMember<VeloParamImplant>},
};

} // namespace

VeloParameters::VeloParameters() : VeloParameter(wxString()) {}

VeloParameters::~VeloParameters() = default;

wxString VeloParameters::GetXmlName() {
    return wxString::FromUTF8(VeloKeys::ParameterSetName);
}

void VeloParameters::Add(int code, const VeloParameter& parameter, bool replace) {
    // The copy is made before anything is removed. A refused section therefore leaves the set as
    // it was even with replace set, and a section obtained from Get can be added again.
    std::unique_ptr<VeloParameter> copy = CopyFor(code, parameter);
    if (!copy) {
        return;
    }
    // Replace takes out one entry, not all of the code: with two measures under 14, one stays and
    // the new copy follows it.
    if (replace) {
        const auto first = m_Members.find(code);
        if (first != m_Members.end()) {
            m_Members.erase(first);
        }
    }
    // A multimap inserts after the entries of an equal key.
    m_Members.emplace(code, std::move(copy));
}

// The method is const but the section is not: changes through the pointer change the set's own
// copy. The pointer lasts until that entry is replaced or the set is emptied.
VeloParameter* VeloParameters::Get(int code) const {
    const auto first = m_Members.find(code);
    return first != m_Members.end() ? first->second.get() : nullptr;
}

std::vector<VeloParameter*> VeloParameters::GetAll(int code) const {
    std::vector<VeloParameter*> all;
    const auto range = m_Members.equal_range(code);
    for (auto member = range.first; member != range.second; ++member) {
        all.push_back(member->second.get());
    }
    return all;
}

bool VeloParameters::Load(const wxString& suffix) {
    bool all = true;
    for (const auto& member : m_Members) {
        // The call stands before "&& all": the other way round, the first failure would keep the
        // later members from being loaded.
        all = member.second->Load(suffix) && all;
    }
    return all;
}

bool VeloParameters::Save(const wxString& suffix) {
    bool all = true;
    for (const auto& member : m_Members) {
        all = member.second->Save(suffix) && all;
    }
    return all;
}

bool VeloParameters::DeleteStored(const wxString& suffix) {
    bool all = true;
    for (const auto& member : m_Members) {
        all = member.second->DeleteStored(suffix) && all;
    }
    return all;
}

void VeloParameters::SetDefaults() {
    m_Members.clear();
}

void VeloParameters::ReadXml(const wxXmlNode* element) {
    // Emptied before the check, so a null or foreign element leaves an empty set, not the former
    // members.
    SetDefaults();
    if (element == nullptr || element->GetName() != GetXmlName()) {
        return;
    }
    for (const wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            continue;
        }
        for (const XmlMember& member : XmlMembers) {
            if (child->GetName() == wxString::FromUTF8(member.name)) {
                // Entered directly, without replace: two "Measure" children give two entries under
                // 14, in document order.
                m_Members.emplace(member.code, member.read(child));
                break;
            }
        }
    }
}

std::unique_ptr<wxXmlNode> VeloParameters::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, GetXmlName());
    for (const auto& member : m_Members) {
        if (std::unique_ptr<wxXmlNode> child = member.second->WriteXml()) {
            // AddChild takes ownership of the node, hence the release.
            element->AddChild(child.release());
        }
    }
    return element;
}
