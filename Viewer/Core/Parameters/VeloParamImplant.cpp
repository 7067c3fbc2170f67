/*
 * Keeps one implant record and converts it to and from the settings store, XML and display text.
 * Colour and position go through text helpers, the dimensions through their own class, and the
 * four catalogue names through a pair of parallel tables that the loops walk by index. Load and
 * ReadXml both reset the record before filling it, so nothing survives from an earlier read. Save
 * loads the stored record into a second object and compares values, because the equality operator
 * looks at the identifier alone.
 */
#include "Core/Parameters/VeloParamImplant.h"

#include "Core/Config/ColourText.h"
#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <iterator>

using namespace VeloKeys::Implant;

namespace {

const wxString SectionName = wxS("Implant");

wxColour Black() {
    return wxColour(0, 0, 0, wxALPHA_OPAQUE);
}

// The catalogue texts in the order in which they are stored and written.
wxString VeloParamImplant::*const Names[] = {
    &VeloParamImplant::m_ManufacturerName,
    &VeloParamImplant::m_BrandName,
    &VeloParamImplant::m_ModelName,
    &VeloParamImplant::m_ImplantVersion,
};
// Runs parallel to the member table above: entry i here is the key of member i there. A new name
// must be added to both at the same position, or values end up under the wrong key; the
// constructor and ToString list the names separately.
const VeloKeyword* const NameKeys[] = {&ManufacturerName, &BrandName, &ModelName, &ImplantVersion};

// Whether every value would be stored alike: the position compares by its stored text, which keeps
// fewer digits than the numbers.
bool SameStoredValues(const VeloParamImplant& a, const VeloParamImplant& b) {
    // With six significant digits, 12.3456789 and 12.3457 both give the text "12.3457", so a
    // position that differs only beyond that causes no new write. Comparing the raw numbers would
    // find a difference after nearly every reload.
    if (a.m_Id != b.m_Id || a.m_Colour != b.m_Colour || a.m_Visible != b.m_Visible ||
        a.m_Label != b.m_Label || a.m_Dimensions != b.m_Dimensions ||
        VeloParamImplant::PositionToText(a.m_Position) != VeloParamImplant::PositionToText(b.m_Position)) {
        return false;
    }
    for (wxString VeloParamImplant::*name : Names) {
        if (a.*name != b.*name) {
            return false;
        }
    }
    return true;
}

} // namespace

VeloParamImplant::VeloParamImplant() : VeloParameter(SectionName) {
    // The member initialisers leave the colour unset; this call makes it opaque black.
    SetDefaults();
}

VeloParamImplant::VeloParamImplant(int id, const wxColour& colour, bool visible, const wxString& label,
                                   const wxString& manufacturerName, const wxString& brandName,
                                   const wxString& modelName, const wxString& implantVersion,
                                   const ImplantDimensions& dimensions, const std::vector<double>& position)
    : VeloParameter(SectionName), m_Id(id), m_Colour(colour), m_Visible(visible), m_Label(label),
      m_ManufacturerName(manufacturerName), m_BrandName(brandName), m_ModelName(modelName),
      m_ImplantVersion(implantVersion), m_Dimensions(dimensions), m_Position(position) {}

VeloParamImplant::VeloParamImplant(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamImplant*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

bool VeloParamImplant::Load(const wxString& suffix) {
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    double id = -1.0;
    // From here on each read stands before "&& complete", so that a missing key lowers the answer
    // without stopping the later keys from being read.
    bool complete = paths.ReadDouble(Id.GetKey(), id, true);
    m_Id = TruncateToInt(id);
    wxString text;
    complete = paths.ReadString(Color.GetKey(), text, true) && complete;
    complete = ColourFromText(text, m_Colour) && complete;
    double visibility = -1.0;
    complete = paths.ReadDouble(Visibility.GetKey(), visibility, true) && complete;
    // Only 0 hides the implant; the starting value of -1 therefore stands for visible, in line
    // with the defaults.
    m_Visible = visibility != 0.0;
    complete = paths.ReadString(Label.GetKey(), m_Label, true) && complete;
    // The variable still holds the colour's text. Clearing it keeps that text from being parsed as
    // dimensions when their key is missing; the same is done again before the position.
    text.clear();
    complete = paths.ReadString(Dimensions.GetKey(), text, true) && complete;
    m_Dimensions.DimensionsFromText(text);
    text.clear();
    complete = paths.ReadString(Position.GetKey(), text, true) && complete;
    m_Position = PositionFromText(text);
    for (std::size_t index = 0; index < std::size(Names); ++index) {
        // Reads straight into the member selected by the table, so the two tables must agree in
        // order.
        complete = paths.ReadString(NameKeys[index]->GetKey(), this->*Names[index], true) && complete;
    }
    return complete;
}

bool VeloParamImplant::Save(const wxString& suffix) {
    VeloParamImplant stored;
    // The answer is ignored on purpose of the comparison: keys that are absent leave defaults in
    // the object, so saving a default implant over an empty store writes nothing.
    stored.Load(suffix);
    if (SameStoredValues(stored, *this)) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written = paths.WriteDouble(Id.GetKey(), m_Id, true);
    // Each write runs even after an earlier failure, and one failure is enough to make the
    // combined result false.
    written = paths.WriteString(Color.GetKey(), ColourToText(m_Colour), true) && written;
    written = paths.WriteDouble(Visibility.GetKey(), m_Visible ? 1.0 : 0.0, true) && written;
    written = paths.WriteString(Label.GetKey(), m_Label, true) && written;
    // The form that reads back to the same millimetres: the display text is in the user's unit and
    // translated.
    written = paths.WriteString(Dimensions.GetKey(), m_Dimensions.DimensionsToStoredText(), true) && written;
    written = paths.WriteString(Position.GetKey(), PositionToText(m_Position), true) && written;
    for (std::size_t index = 0; index < std::size(Names); ++index) {
        written = paths.WriteString(NameKeys[index]->GetKey(), this->*Names[index], true) && written;
    }
    return FinishSave(written);
}

wxString VeloParamImplant::ToString() const {
    const wxString end = wxS("\n");
    return TextEntry(Id, FormatInteger(m_Id)) + end + TextEntry(Label, m_Label) + end +
           TextEntry(Color, ColourToText(m_Colour)) + end + TextEntry(Visibility, FormatSwitch(m_Visible)) +
           end + TextEntry(Position, PositionToText(m_Position)) + end +
           TextEntry(Dimensions, m_Dimensions.DimensionsToText()) +
           TextEntry(ManufacturerName, m_ManufacturerName) + end + TextEntry(BrandName, m_BrandName) + end +
           TextEntry(ModelName, m_ModelName) + end + TextEntry(ImplantVersion, m_ImplantVersion) + end;
}

void VeloParamImplant::SetDefaults() {
    m_Id = -1;
    m_Colour = Black();
    m_Visible = true;
    m_Label.clear();
    for (wxString VeloParamImplant::*name : Names) {
        (this->*name).clear();
    }
    m_Dimensions = ImplantDimensions();
    m_Position.clear();
}

void VeloParamImplant::ReadXml(const wxXmlNode* element) {
    SetDefaults();
    if (element == nullptr || element->GetName() != SectionName) {
        return;
    }
    double number = 0.0;
    // The identifier is replaced only when the element has one; otherwise it stays at -1.
    if (GetXmlValue(element, Id.GetKey(), number, false)) {
        m_Id = TruncateToInt(number);
    }
    wxString text;
    GetXmlValue(element, Color.GetKey(), text, false);
    ColourFromText(text, m_Colour);
    if (GetXmlValue(element, Visibility.GetKey(), number, false)) {
        // Only exactly 1 means visible here, which matches the 1 or 0 that WriteXml produces.
        m_Visible = number == 1.0;
    }
    GetXmlValue(element, Label.GetKey(), m_Label, false);
    // The dimensions are a nested element and not a plain value, so their node is searched for by
    // hand and passed on whole. Text and comment nodes are skipped, and the first match ends the
    // search.
    for (const wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == Dimensions.GetKey()) {
            m_Dimensions.DimensionsFromXml(child);
            break;
        }
    }
    GetXmlValue(element, Position.GetKey(), text, false);
    m_Position = PositionFromText(text);
    for (std::size_t index = 0; index < std::size(Names); ++index) {
        GetXmlValue(element, NameKeys[index]->GetKey(), this->*Names[index], false);
    }
}

std::unique_ptr<wxXmlNode> VeloParamImplant::WriteXml() const {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, SectionName);
    // "%g" keeps six digits: an identifier of seven or more would come back as another one.
    AddXmlValue(element.get(), Id.GetKey(), FormatInteger(m_Id), false);
    AddXmlValue(element.get(), Color.GetKey(), ColourToText(m_Colour), false);
    AddXmlValue(element.get(), Visibility.GetKey(), m_Visible ? 1.0 : 0.0, false);
    AddXmlValue(element.get(), Label.GetKey(), m_Label, false);
    // The parent node takes ownership of a child added to it and deletes it with itself, hence the
    // release of the unique pointer.
    element->AddChild(m_Dimensions.DimensionsToXml().release());
    AddXmlValue(element.get(), Position.GetKey(), PositionToText(m_Position), false);
    for (std::size_t index = 0; index < std::size(Names); ++index) {
        AddXmlValue(element.get(), NameKeys[index]->GetKey(), this->*Names[index], false);
    }
    return element;
}

wxString VeloParamImplant::PositionToText(const std::vector<double>& position) {
    wxString text;
    for (std::size_t index = 0; index < position.size(); ++index) {
        // The separator goes before each number but the first, so no trailing one is written: 1.5,
        // 2 and -3 give "1.5;2;-3", and an empty position gives an empty text.
        if (index > 0) {
            text += wxS(";");
        }
        text += FormatNumber(position[index]);
    }
    return text;
}

std::vector<double> VeloParamImplant::PositionFromText(const wxString& text) {
    std::vector<double> position;
    wxStringTokenizer pieces(text, wxS(";"));
    while (pieces.HasMoreTokens()) {
        // Declared inside the loop so that an unreadable piece gives 0 and not the number before
        // it. "1;;3" becomes 1, 0, 3, which keeps the later coordinates at their index.
        double number = 0.0;
        ToDoubleAnySeparator(pieces.GetNextToken(), number);
        position.push_back(number);
    }
    return position;
}
