#include "Core/Config/VeloParameter.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/VeloKeyword.h"

#include "Common/NumberText.h"
#include "Common/WxUtf8.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// Whether the text, after leading blanks, is one number and nothing else, with "." or "," as the
// decimal separator.
bool IsWholeNumber(std::string text) {
    // std::from_chars accepts only a point as separator. A text with both, such as "1,234.5",
    // becomes "1.234.5", where parsing stops at the second point, so it is not a whole number.
    std::replace(text.begin(), text.end(), ',', '.');
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin != end && IsBlank(*begin)) {
        ++begin;
    }
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, value);
    // Anything left after the number fails the text, trailing blanks included: "5 " stops one
    // character before the end.
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

} // namespace

bool ToDoubleAnySeparator(const wxString& text, double& number) {
    const std::string narrow = Foundations::Common::ToUtf8(text);
    double value = 0.0;
    if (!Foundations::Common::StringToDouble(narrow, value)) {
        number = 0.0;
        return false;
    }
    // The value is handed over before the checks below, so a caller can get false together with a
    // changed number.
    number = value;
    // The finite check is needed because std::from_chars also reads "inf" and "nan" as complete
    // numbers.
    return std::isfinite(value) && IsWholeNumber(narrow);
}

VeloParameter::VeloParameter(const wxString& name) : m_Name(name) {}

VeloParameter::~VeloParameter() = default;

bool VeloParameter::Load(const wxString&) {
    return false;
}

bool VeloParameter::Save(const wxString&) {
    return false;
}

bool VeloParameter::DeleteStored(const wxString& suffix) {
    return VeloConfigPaths::GetInstance().DeleteGroup(GetKeyPath(suffix), true, false);
}

wxString VeloParameter::ToString() const {
    return wxS("false");
}

void VeloParameter::SetDefaults() {}

void VeloParameter::ReadXml(const wxXmlNode*) {
    SetDefaults();
}

std::unique_ptr<wxXmlNode> VeloParameter::WriteXml() const {
    return nullptr;
}

wxString VeloParameter::GetName() const {
    return m_Name;
}

wxString VeloParameter::GetKeyPath(const wxString& suffix) const {
    return wxS("/") + m_Name + suffix;
}

void VeloParameter::AddXmlValue(wxXmlNode* element, const wxString& name, const wxString& text,
                                bool asAttribute) {
    if (element == nullptr) {
        return;
    }
    if (asAttribute) {
        // An element with two attributes of one name is no longer well-formed XML.
        element->DeleteAttribute(name);
        element->AddAttribute(name, text);
        return;
    }
    auto child = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, name);
    child->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
    // The element takes ownership of the child here; until then the unique_ptr holds it.
    element->AddChild(child.release());
}

void VeloParameter::AddXmlValue(wxXmlNode* element, const wxString& name, double number, bool asAttribute) {
    AddXmlValue(element, name, FormatNumber(number), asAttribute);
}

bool VeloParameter::GetXmlValue(const wxXmlNode* element, const wxString& name, wxString& text,
                                bool asAttribute) {
    text.clear();
    if (element == nullptr) {
        return false;
    }
    if (asAttribute) {
        if (!element->GetAttribute(name, &text)) {
            text.clear();
        }
        // A missing attribute still answers true, which is why the numeric overload tests for
        // empty text itself.
        return true;
    }
    for (const wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        // Text nodes carry a name of their own ("text"); only elements name values.
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) {
            if (child->GetChildren() != nullptr) {
                text = child->GetChildren()->GetContent();
            }
            // The first element of that name decides, even when it is empty; later ones are not
            // looked at.
            break;
        }
    }
    return true;
}

bool VeloParameter::GetXmlValue(const wxXmlNode* element, const wxString& name, double& number,
                                bool asAttribute) {
    wxString text;
    if (!GetXmlValue(element, name, text, asAttribute) || text.empty()) {
        return false;
    }
    return ToDoubleAnySeparator(text, number);
}

bool VeloParameter::IsNearlyEqual(double a, double b) {
    // The tolerance is absolute: 0.1 + 0.2 and 0.3 differ by about 5.6e-17 and count as equal,
    // while from 1 upwards neighbouring doubles already lie too far apart. A NaN equals nothing.
    return std::fabs(a - b) < DBL_EPSILON;
}

bool VeloParameter::FinishSave(bool written) {
    return FinishSave(VeloConfigPaths::GetInstance(), written);
}

bool VeloParameter::FinishSave(VeloConfigPaths& store, bool written) {
    // Syncing comes before the test of written, so entries that were accepted still go out when
    // another one was refused.
    const bool synced = store.Sync(true);
    return written && synced;
}

wxString VeloParameter::TextEntry(const VeloKeyword& keyword, const wxString& value) {
    return keyword.GetLabel() + wxS(" : ") + value;
}
