#include "Core/Parameters/VeloParamMeasure.h"

#include "Core/Config/ColourText.h"
#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ParameterKeys.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <wx/xml/xml.h>

using namespace VeloKeys::Measure;

namespace {

const wxString SectionName = wxS("Measure");

wxColour Black() {
    return wxColour(0, 0, 0, wxALPHA_OPAQUE);
}

// The store's entry of the point of that index.
wxString PointKey(std::size_t index) {
    return Points.GetKey() + FormatInteger(static_cast<int>(index));
}

// Whether every value would be stored alike: points compare by their stored texts.
bool SameStoredValues(const VeloParamMeasure& a, const VeloParamMeasure& b) {
    if (a != b || a.m_OwnerType != b.m_OwnerType || a.m_Points.size() != b.m_Points.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.m_Points.size(); ++index) {
        if (PointToString(a.m_Points[index]) != PointToString(b.m_Points[index])) {
            return false;
        }
    }
    return true;
}

} // namespace

VeloParamMeasure::VeloParamMeasure() : VeloParameter(SectionName) {
    SetDefaults();
}

VeloParamMeasure::VeloParamMeasure(int type, int id, int ownerType, double value, const wxColour& colour,
                                   bool visible, const wxString& label)
    : VeloParameter(SectionName), m_Type(type), m_Id(id), m_Value(value), m_Colour(colour),
      m_Visible(visible), m_Label(label), m_OwnerType(ownerType) {}

VeloParamMeasure::VeloParamMeasure(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamMeasure*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

bool VeloParamMeasure::Load(const wxString& suffix) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    bool complete = paths.ReadString(Type.GetKey(), text, true);
    m_Type = StringToMeasureType(text);
    double id = -1.0;
    complete = paths.ReadDouble(Id.GetKey(), id, true) && complete;
    m_Id = TruncateToInt(id);
    text.clear();
    complete = paths.ReadString(OwnerType.GetKey(), text, true) && complete;
    m_OwnerType = StringToViewType(text);
    complete = paths.ReadDouble(Value.GetKey(), m_Value, true) && complete;
    text.clear();
    complete = paths.ReadString(Color.GetKey(), text, true) && complete;
    complete = ColourFromText(text, m_Colour) && complete;
    double visibility = -1.0;
    complete = paths.ReadDouble(Visibility.GetKey(), visibility, true) && complete;
    m_Visible = visibility != 0.0;
    m_Label.clear();
    complete = paths.ReadString(Label.GetKey(), m_Label, true) && complete;

    m_Points.clear();
    if (complete) {
        while (paths.ReadString(PointKey(m_Points.size()), text, true)) {
            m_Points.push_back(StringToPoint(text));
        }
    }
    return complete;
}

bool VeloParamMeasure::Save(const wxString& suffix) {
    VeloParamMeasure stored;
    stored.Load(suffix);
    if (SameStoredValues(stored, *this)) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteString(Type.GetKey(), MeasureTypeToString(m_Type), true);
    written = paths.WriteDouble(Id.GetKey(), m_Id, true) && written;
    written = paths.WriteString(OwnerType.GetKey(), ViewTypeToString(m_OwnerType), true) && written;
    written = paths.WriteDouble(Value.GetKey(), m_Value, true) && written;
    written = paths.WriteString(Color.GetKey(), ColourToText(m_Colour), true) && written;
    written = paths.WriteDouble(Visibility.GetKey(), m_Visible ? 1.0 : 0.0, true) && written;
    written = paths.WriteString(Label.GetKey(), m_Label, true) && written;
    for (std::size_t index = 0; index < m_Points.size(); ++index) {
        written = paths.WriteString(PointKey(index), PointToString(m_Points[index]), true) && written;
    }
    // Entries of a longer list saved before: Load reads on until the first missing index.
    wxString stale;
    for (std::size_t index = m_Points.size(); paths.ReadString(PointKey(index), stale, true); ++index) {
        written = paths.DeleteEntry(PointKey(index), true) && written;
    }
    return FinishSave(written);
}

wxString VeloParamMeasure::ToString() const {
    const wxString end = wxS("\n");
    wxString text =
        TextEntry(Id, FormatInteger(m_Id)) + end + TextEntry(Type, MeasureTypeToString(m_Type)) + end +
        TextEntry(OwnerType, ViewTypeToString(m_OwnerType)) + end + TextEntry(Label, m_Label) + end +
        TextEntry(Value, FormatNumber(m_Value)) + end + TextEntry(Color, ColourToText(m_Colour)) + end +
        TextEntry(Visibility, FormatSwitch(m_Visible)) + end + TextEntry(Points, wxString()) + end;
    for (const MeasurePoint& point : m_Points) {
        text += PointToString(point) + end;
    }
    return text;
}

void VeloParamMeasure::SetDefaults() {
    m_Type = 1;
    m_Id = -1;
    m_Value = 0.0;
    m_Colour = Black();
    m_Visible = true;
    m_Label.clear();
    m_OwnerType = 0;
    m_Points.clear();
}

void VeloParamMeasure::ReadXml(const wxXmlNode* element) {
    SetDefaults();
    if (element == nullptr || element->GetName() != SectionName) {
        return;
    }
    wxString text;
    GetXmlValue(element, Type.GetKey(), text, false);
    m_Type = StringToMeasureType(text);
    double number = 0.0;
    if (GetXmlValue(element, Id.GetKey(), number, false)) {
        m_Id = TruncateToInt(number);
    }
    GetXmlValue(element, OwnerType.GetKey(), text, false);
    m_OwnerType = StringToViewType(text);
    if (GetXmlValue(element, Value.GetKey(), number, false)) {
        m_Value = number;
    }
    GetXmlValue(element, Color.GetKey(), text, false);
    ColourFromText(text, m_Colour);
    if (GetXmlValue(element, Visibility.GetKey(), number, false)) {
        m_Visible = number == 1.0;
    }
    GetXmlValue(element, Label.GetKey(), m_Label, false);
    for (const wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != Points.GetKey()) {
            continue;
        }
        for (const wxXmlNode* point = child->GetChildren(); point != nullptr; point = point->GetNext()) {
            // Text between the points (indentation kept by the reader) is no point.
            if (point->GetType() == wxXML_ELEMENT_NODE) {
                m_Points.push_back(PointFromXml(point));
            }
        }
        break;
    }
}

std::unique_ptr<wxXmlNode> VeloParamMeasure::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, SectionName);
    AddXmlValue(element.get(), Type.GetKey(), MeasureTypeToString(m_Type), false);
    // "%g" keeps six digits: an identifier of seven or more would come back as another one.
    AddXmlValue(element.get(), Id.GetKey(), FormatInteger(m_Id), false);
    AddXmlValue(element.get(), OwnerType.GetKey(), ViewTypeToString(m_OwnerType), false);
    AddXmlValue(element.get(), Value.GetKey(), m_Value, false);
    AddXmlValue(element.get(), Color.GetKey(), ColourToText(m_Colour), false);
    AddXmlValue(element.get(), Visibility.GetKey(), m_Visible ? 1.0 : 0.0, false);
    AddXmlValue(element.get(), Label.GetKey(), m_Label, false);
    auto points = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, Points.GetKey());
    for (const MeasurePoint& point : m_Points) {
        points->AddChild(PointToXml(point).release());
    }
    element->AddChild(points.release());
    return element;
}

bool VeloParamMeasure::operator==(const VeloParamMeasure& other) const {
    return m_Type == other.m_Type && m_Id == other.m_Id && m_Value == other.m_Value &&
           m_Colour == other.m_Colour && m_Visible == other.m_Visible && m_Label == other.m_Label;
}
