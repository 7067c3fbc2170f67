/*
 * Reads text frames from template XML and produces the text they show. One table of types feeds
 * three lookup maps: keyword to number, number to keyword and number to editability. A frame first
 * resets itself, then takes the tree's font face, then lets the template's attributes override
 * both. If it has a type other than None, FormatInfoText turns the image information into its
 * text, which replaces whatever the template had typed there.
 */
#include "FcLib/Document/ParamText.h"

#include <cmath>
#include <limits>
#include <locale>
#include <map>
#include <sstream>

#include <tinyxml.h>
#include <wx/settings.h>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/FCException.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Data/MyFontEnumerator.h"
#include "FcLib/Data/wxColourFC.h"
#include "FcLib/Document/IDelete.h"
#include "FcLib/Document/IParameters.h"
#include "FcLib/Document/ParamRoot.h"

namespace FcLib {

namespace {

// One text type: its number, the keyword templates use for it, and whether a frame of this type is
// editable.
struct TypeRow {
    int number;
    const char* keyword;
    bool editable;
};

// The numbers must match the TextType enumerators. A new type needs a row here, or SetTextType
// throws for it, and a case in FormatInfoText, or filling its value throws.
const TypeRow kTypes[] = {
    {0, "None", true},          {1, "PatientName", true},        {2, "examDate", true},
    {3, "KV", false},           {4, "ms", false},                {5, "mA", false},
    {6, "ImagePixSize", false}, {7, "PixelSize", false},         {8, "DoseInformation", false},
    {9, "PatientBirthDate", true}, {10, "DoctorName", true},     {11, "InstitutionName", true},
    {12, "InterSliceDistance", false}, {13, "SliceThickness", false}, {14, "ImageZoom", false},
    {15, "PageNumber", false},
};

// Built once, on the first call. The keys are stored in lower case ("examDate" as "examdate"), so
// a caller must lower its keyword before searching.
const std::map<wxString, int>& NumberByKeyword() {
    static const std::map<wxString, int> map = [] {
        std::map<wxString, int> m;
        for (const TypeRow& row : kTypes)
            m[wxString(row.keyword).Lower()] = row.number;
        return m;
    }();
    return map;
}

// Keeps the spelling of the table, unlike the map above, because these keywords are handed out as
// names.
const std::map<int, wxString>& KeywordByNumber() {
    static const std::map<int, wxString> map = [] {
        std::map<int, wxString> m;
        for (const TypeRow& row : kTypes)
            m[row.number] = row.keyword;
        return m;
    }();
    return map;
}

const std::map<int, bool>& EditableByNumber() {
    static const std::map<int, bool> map = [] {
        std::map<int, bool> m;
        for (const TypeRow& row : kTypes)
            m[row.number] = row.editable;
        return m;
    }();
    return map;
}

// The value with a fixed number of decimals in the C locale, as "%0.Nf" prints it there.
wxString Fixed(double value, int decimals) {
    // The global locale may use a decimal comma; the classic one keeps the point, so 0.5 with two
    // decimals is always "0.50".
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return wxString::FromUTF8(out.str());
}

// The number with its trailing blank and the unit, or "--- " and the unit for an unknown value.
wxString Measured(double value, int decimals, const wxString& unit) {
    // Positive infinity is the mark for an unknown value, so an unknown voltage reads "--- KV".
    if (value == std::numeric_limits<double>::infinity())
        return "--- " + unit;
    return Fixed(value, decimals) + " " + unit;
}

// The parameters decide the date format; an invalid date gets a fixed text and is never formatted.
wxString DateText(IParameters& parameters, const wxDateTime& date) {
    if (!date.IsValid())
        return "Date unavailable";
    return date.Format(parameters.GetDateFormat());
}

bool SameText(const char* a, const char* b) {
    return wxString::FromUTF8(a).IsSameAs(wxString::FromUTF8(b), false);
}

} // namespace

// Returns only numbers that have a row in the table, so the result can go to SetTextType without
// making its lookup fail.
int TextTypeFromName(const wxString& keyword) {
    const auto& map = NumberByKeyword();
    const auto it = map.find(keyword.Lower());
    return it == map.end() ? TextNone : it->second;
}

wxString FormatInfoText(IParameters* parameters, const ImageDataInfo& info, int type) {
    IParameters& p = parameters != nullptr ? *parameters : DefaultParameter::Instance();
    switch (type) {
    case TextPatientName:
        return info.m_PatientDisplayName;
    case TextExamDate:
        return DateText(p, info.m_StudyDate);
    case TextKV:
        return Measured(info.m_KiloVolts, 0, "KV");
    case TextMs:
        // The stored time is divided by 1000 and shown in seconds: 250 gives "0.25 s". Infinity
        // stays infinity after the division, so an unknown time is still recognised.
        return Measured(info.m_ExposureTime / 1000.0, 2, "s");
    case TextMA:
        return Measured(info.m_TubeCurrent, 2, "mA");
    case TextImagePixSize:
        return wxString::Format("size = %d x %d pix", info.m_Columns, info.m_Rows);
    case TextPixelSize:
        // The spacing is multiplied by 1000 for the micrometre unit: 0.15 gives "150.00". The unit
        // is fixed here, whereas the two slice lengths below follow the unit of the parameters.
        return "pixelspace = " + Fixed(info.m_PixelSpacingX * 1000.0, 2) + wxString::FromUTF8(" µm/pix ");
    case TextDoseInformation:
        return Measured(info.m_Dose, 0, wxString::FromUTF8(" mGy.cm²"));
    case TextPatientBirthDate:
        return DateText(p, info.m_BirthDate);
    case TextDoctorName:
        return info.m_DoctorName;
    case TextInstitutionName:
        return info.m_InstitutionName;
    case TextInterSliceDistance:
        return "InterSliceDistance = " + Fixed(p.ConvertLength(info.m_SliceDistance), 2) + " " + p.GetLengthUnit();
    case TextSliceThickness:
        return "Slice Thickness = " + Fixed(p.ConvertLength(info.m_SliceThickness), 2) + " " + p.GetLengthUnit();
    case TextImageZoom:
        // The cast cuts off the fraction instead of rounding: a zoom of 0.758 shows as "75%".
        return wxString::Format("%d%%", static_cast<int>(info.m_Zoom * 100.0));
    case TextPageNumber:
        // A constant text: the image information is not consulted for this type.
        return "Page ###";
    default:
        // TextNone ends here as well, which is why SetValueFromInfo returns before calling for
        // that type.
        throw FCException("Unknown type or not referenced in PatienGlobalInfo");
    }
}

// The template is read first because the value depends on the type found there. With type "KV" a
// "TextValue" from the template is overwritten; with type None it stays.
ParameterFrameText::ParameterFrameText(const TiXmlElement* node, DataObjectPool* pool,
                                       DeleterOwner<ParameterFrame>* parent)
    : ParameterFrame(parent) {
    InitFromTemplate(node, pool);
    ReadChildFrames(node, this, pool);
    if (pool != nullptr)
        SetValueFromInfo(pool->GetDefaultInfo());
}

// Here the template's text stays whatever the type is, and frames nested below the element are not
// read.
ParameterFrameText::ParameterFrameText(const TiXmlElement* node, DeleterOwner<ParameterFrame>* parent)
    : ParameterFrame(parent) {
    InitFromTemplate(node, nullptr);
}

ParameterFrameText::~ParameterFrameText() = default;

void ParameterFrameText::Accept(ParamProcessor& processor) {
    processor.VisitText(this);
}

void ParameterFrameText::ResetDefaults() {
    ParameterFrame::ResetDefaults();
    m_TextColour = *wxBLACK;
    SetText(wxString());
    // The qualified call bypasses an override of the virtual method in a derived class, so a reset
    // does only what is written here.
    ParameterFrameText::SetTextType(TextNone);
    m_Font = wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT);
}

void ParameterFrameText::SetState(int state) {
    ParameterFrame::SetState(state);
    ForEachWatcher([this](IDelete& watcher) { watcher.OnSubjectChanged(this); });
}

void ParameterFrameText::ResetState() {
    ParameterFrame::ResetState();
    ForEachWatcher([this](IDelete& watcher) { watcher.OnSubjectChanged(this); });
}

// The lookup comes before either field is written, so an unknown number throws and leaves type and
// editability as they were. Type 3, for example, makes the frame not editable.
void ParameterFrameText::SetTextType(int type) {
    const auto& map = EditableByNumber();
    const auto it = map.find(type);
    if (it == map.end())
        throw FCException("Trying to set unknown text type");
    m_TextType = type;
    m_ModeEditable = it->second;
}

// The order sets the priority: the system font from the reset, then the face of the parameters,
// then the template's "FontName" if it has one.
void ParameterFrameText::InitFromTemplate(const TiXmlElement* node, DataObjectPool*) {
    ParameterFrameText::ResetDefaults();
    if (m_Parameters != nullptr)
        m_Font.SetFaceName(m_Parameters->GetFontFace());
    ReadTextProp(node);
}

// The frame attributes are applied even when the result is false for a missing "TextProp" child.
bool ParameterFrameText::ReadTextProp(const TiXmlElement* node) {
    if (node == nullptr)
        return false;
    ReadFrameAttributes(node, wxSize(0, 0));
    const TiXmlElement* prop = node->FirstChildElement("TextProp");
    if (prop == nullptr)
        return false;
    // Font attributes collect in a copy, which replaces m_Font after the loop only if it is valid.
    // The other attributes take effect at once, in the order they are written.
    wxFont font = m_Font;
    for (const TiXmlAttribute* a = prop->FirstAttribute(); a != nullptr; a = a->Next()) {
        const char* name = a->Name();
        const char* value = a->Value();
        const wxString text = wxString::FromUTF8(value);
        if (SameText(name, "FontName")) {
            // A face found by neither lookup is replaced by verdana, with the swiss family as a
            // hint for a similar font.
            if (IsFontAvailable(text, true, wxFONTENCODING_SYSTEM) ||
                IsFontAvailable(text, false, wxFONTENCODING_SYSTEM)) {
                if (!font.SetFaceName(text))
                    font.SetFamily(wxFONTFAMILY_DEFAULT);
            } else {
                font.SetFaceName("verdana");
                font.SetFamily(wxFONTFAMILY_SWISS);
            }
        } else if (SameText(name, "FontSize")) {
            // atoi stops at the first character that is no digit, so "12pt" gives 12.
            font.SetPointSize(std::atoi(value));
        } else if (SameText(name, "FontStyle")) {
            // A word that is not recognised means normal, for the style here and for the weight
            // below.
            font.SetStyle(SameText(value, "italic")  ? wxFONTSTYLE_ITALIC
                          : SameText(value, "slant") ? wxFONTSTYLE_SLANT
                                                     : wxFONTSTYLE_NORMAL);
        } else if (SameText(name, "weight")) {
            font.SetWeight(SameText(value, "bold")    ? wxFONTWEIGHT_BOLD
                           : SameText(value, "light") ? wxFONTWEIGHT_LIGHT
                                                      : wxFONTWEIGHT_NORMAL);
        } else if (SameText(name, "Underlined")) {
            // Only the word "true", in any case, switches this on; "1" or "yes" switches it off.
            // The same holds for "MultiLine".
            font.SetUnderlined(SameText(value, "true"));
        } else if (SameText(name, "TextAlignment")) {
            SetAlignment(text);
        } else if (SameText(name, "MultiLine")) {
            m_MultiLine = SameText(value, "true");
        } else if (SameText(name, "TextColour")) {
            wxColourFC colour;
            colour = m_TextColour;
            colour.FromString(value);
            SetTextColour(colour);
        } else if (SameText(name, "TextValue")) {
            SetText(text);
        } else if (SameText(name, "TextType")) {
            SetTextTypeByName(text);
        }
    }
    if (font.IsOk())
        m_Font = font;
    return true;
}

void ParameterFrameText::SetTextTypeByName(const wxString& keyword) {
    SetTextType(TextTypeFromName(keyword));
}

wxString ParameterFrameText::GetTextTypeName() const {
    const auto& map = KeywordByNumber();
    const auto it = map.find(m_TextType);
    return it == map.end() ? wxString("None") : it->second;
}

// Touch runs on every call, even if the text is the same as before.
void ParameterFrameText::SetText(const wxString& text) {
    m_Text = text;
    Touch();
}

void ParameterFrameText::SetFont(const wxFont& font) {
    if (&font != &m_Font)
        m_Font = font;
}

void ParameterFrameText::SetAlignment(const wxString& alignment) {
    if (alignment.IsSameAs("center", false) || alignment.IsSameAs("right", false) ||
        alignment.IsSameAs("left", false))
        m_Alignment = alignment.Lower();
    else
        m_Alignment = "center";
}

// Codes outside 1 to 3 become "left", whereas an unknown word given to SetAlignment becomes
// "center".
void ParameterFrameText::SetAlignmentCode(int code) {
    m_Alignment = code == 2 ? "center" : code == 3 ? "right" : "left";
}

// Anything that is neither "right" nor "left" counts as centred, including an alignment that is
// still empty because none was set.
int ParameterFrameText::GetAlignmentCode() const {
    if (m_Alignment.IsSameAs("right", false))
        return 3;
    if (m_Alignment.IsSameAs("left", false))
        return 1;
    return 2;
}

// The text is replaced as a whole, so typed text does not survive once the type is other than
// None.
bool ParameterFrameText::SetValueFromInfo(const ImageDataInfo& info) {
    if (m_TextType == TextNone)
        return false;
    SetText(FormatInfoText(m_Parameters, info, m_TextType));
    return true;
}

} // namespace FcLib
