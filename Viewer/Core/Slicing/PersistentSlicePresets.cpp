/*
 * Turns slicing presets into an XML document and back, and lays the stored user choices over a
 * live set of presets. Load and Save work on the object's own presets and path, and pass the
 * actual work to the static Read and Write, which touch no member and so serve other files too. On
 * the way in each tab element becomes a map of slice types handed to Presets; on the way out the
 * elements are written in the order the reader walks them. MergeInto uses whatever the last Load
 * or Save left in the object, so one of them has to come first.
 */
#include "Core/Slicing/PersistentSlicePresets.h"

#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Presets/PresetXml.h"
#include "Core/Slicing/SlicingRules.h"
#include "Core/Vocabulary/DocumentNames.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <wx/filefn.h>
#include <wx/xml/xml.h>

#include <locale>
#include <sstream>

namespace VeloCore::SlicingTool {

namespace N = VeloNames::SlicingPresets;

namespace {

// The classic locale keeps the decimal point a point whatever the user's settings. The stream's
// default precision is six significant digits, so 0.12345678 is written as 0.123457.
std::string Number(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// A number as a standard stream reads it in the C locale; 0 when it does not read.
double ReadDouble(const wxString& text) {
    // Reading stops at the first character that does not belong to the number: "2.5mm" gives 2.5,
    // and "2,5" gives 2 because the comma is no decimal sign here.
    std::istringstream stream(PresetXml::Utf8(text));
    stream.imbue(std::locale::classic());
    double value = 0.0;
    if (!(stream >> value)) {
        return 0.0;
    }
    return value;
}

// The whole text has to be a number, unlike in ReadDouble: "12x" gives 0, not 12.
int ReadInteger(const wxString& text) {
    long value = 0;
    return text.ToLong(&value, 10) ? static_cast<int>(value) : 0;
}

void Set(wxXmlNode& node, const char* name, const wxString& value) {
    node.AddAttribute(wxString::FromUTF8(name), value);
}

bool Has(const wxXmlNode& node, const char* name) {
    return node.HasAttribute(wxString::FromUTF8(name));
}

// A missing attribute and an empty one both give an empty string; callers that must tell them
// apart ask Has first.
wxString Get(const wxXmlNode& node, const char* name) {
    return node.GetAttribute(wxString::FromUTF8(name), wxString());
}

// Accepting null lets callers test an element that may not be there without a check of their own.
bool Named(const wxXmlNode* node, const char* name) {
    return node != nullptr && node->GetName() == wxString::FromUTF8(name);
}

// The search starts at the given node itself, so a caller moving on must pass its GetNext(), or it
// gets the same element again. Comments and text between elements are skipped.
const wxXmlNode* NextElement(const wxXmlNode* node) {
    while (node != nullptr && node->GetType() != wxXML_ELEMENT_NODE) {
        node = node->GetNext();
    }
    return node;
}

void WriteIntegration(wxXmlNode& node, const SliceType::Integration& integration) {
    Set(node, N::Thickness, Number(integration.thickness));
    Set(node, N::Mode, ProjectionToString(integration.mode));
}

// The order of the child elements is part of the format, since ReadSliceType walks them once from
// front to back. With PrintTemplate written before Localisers, the reader would find neither the
// localisers nor the mouse mode and would use its defaults for both.
void WriteSliceType(wxXmlNode& tab, const SliceType& record) {
    wxXmlNode* node = PresetXml::AddElement(tab, N::SliceType);
    Set(*node, N::Type, SliceOrientationToString(record.m_SliceType));
    // Written only when true; the reader takes a missing attribute as false.
    if (record.m_Virtualized) {
        Set(*node, N::Virtualized, "true");
    }
    wxXmlNode* info = PresetXml::AddElement(*node, N::SlicingInfo);
    Set(*info, N::Mode, SlicingTypeToString(record.m_SlicingMode));
    // Despite the attribute's name this is the angle step in every mode but 0, so the number means
    // something only together with the mode beside it.
    Set(*info, N::Spacing, Number(record.GetValue()));
    Set(*info, N::Count, wxString::Format("%d", record.m_SliceCount));
    WriteIntegration(*PresetXml::AddElement(*node, N::Integration), record.m_Integration);
    wxXmlNode* localisers = PresetXml::AddElement(*node, N::Localisers);
    for (const auto& [viewType, integration] : record.m_Localisers) {
        wxXmlNode* localiser = PresetXml::AddElement(*localisers, N::Integration);
        Set(*localiser, N::Id, ViewTypeToString(viewType));
        WriteIntegration(*localiser, integration);
    }
    // Only the file name is stored, without its folder; MergeInto supplies a folder again.
    Set(*PresetXml::AddElement(*node, N::PrintTemplate), N::File, record.m_PrintTemplate.GetFullName());
    wxXmlNode* mouse = PresetXml::AddElement(*node, N::MouseMode);
    Set(*mouse, N::LeftButton, MouseActionToString(record.m_LeftButtonAction));
    Set(*mouse, N::WheelButton, MouseActionToString(record.m_WheelAction));
}

// One "SliceType" element; false when it is misnamed or misses a required value.
bool ReadSliceType(const wxXmlNode& node, const wxString& selected, SliceType& record) {
    // The record is assigned only at the very end, so a false return leaves the caller's record
    // untouched.
    if (!Named(&node, N::SliceType) || !Has(node, N::Type)) {
        return false;
    }
    const wxString type = Get(node, N::Type);
    // These values stand for child elements that are absent. They are not the defaults of a fresh
    // SliceType, which has for instance mode 0 and a count of 25.
    int mode = 3;
    double value = 0.0;
    int count = 0;
    SliceType::Integration integration{0.0, 2};
    SliceType::Localisers localisers;
    wxFileName printTemplate;
    int left = 0;
    int wheel = 1;
    // The child pointer moves on only when an element was recognised, so each element may be
    // missing but none may come out of order. An element that is present without a required
    // attribute rejects the whole slice type.
    const wxXmlNode* child = NextElement(node.GetChildren());
    if (Named(child, N::SlicingInfo)) {
        if (!Has(*child, N::Mode) || !Has(*child, N::Spacing) || !Has(*child, N::Count)) {
            return false;
        }
        mode = StringToSlicingType(Get(*child, N::Mode));
        value = ReadDouble(Get(*child, N::Spacing));
        count = ReadInteger(Get(*child, N::Count));
        child = NextElement(child->GetNext());
    }
    if (Named(child, N::Integration)) {
        if (!Has(*child, N::Thickness) || !Has(*child, N::Mode)) {
            return false;
        }
        integration = {ReadDouble(Get(*child, N::Thickness)), StringToProjection(Get(*child, N::Mode))};
        child = NextElement(child->GetNext());
    }
    if (Named(child, N::Localisers)) {
        for (const wxXmlNode* entry = NextElement(child->GetChildren()); entry != nullptr;
             entry = NextElement(entry->GetNext())) {
            const bool complete =
                Named(entry, N::Integration) && Has(*entry, N::Id) && Has(*entry, N::Thickness) && Has(*entry, N::Mode);
            localisers[StringToViewType(Get(*entry, N::Id))] = {ReadDouble(Get(*entry, N::Thickness)),
                                                                 StringToProjection(Get(*entry, N::Mode))};
            if (!complete) {
                break;
            }
        }
        child = NextElement(child->GetNext());
    }
    if (Named(child, N::PrintTemplate)) {
        if (!Has(*child, N::File)) {
            return false;
        }
        printTemplate = wxFileName(Get(*child, N::File));
        child = NextElement(child->GetNext());
    }
    if (Named(child, N::MouseMode)) {
        if (!Has(*child, N::LeftButton) || !Has(*child, N::WheelButton)) {
            return false;
        }
        left = StringToMouseAction(Get(*child, N::LeftButton));
        wheel = StringToMouseAction(Get(*child, N::WheelButton));
    }
    // What the volume allows is not in the file, so unit thickness and maximum count are 0 here.
    // The value passes through SetValue, so 12.5 read with an angular mode becomes a step of 13.
    record = SliceType(StringToSliceOrientation(type), type == selected, false, false, true, 0.0, 0, mode, value, count,
                       integration, localisers, printTemplate, left, wheel, Get(node, N::Virtualized) == "true");
    return true;
}

} // namespace

PersistentSlicePresets::PersistentSlicePresets() {
    m_Path = VeloConfigPaths::GetInstance().GetConfigFilePath("SlicePresets", wxString::FromUTF8(N::FileName));
    if (m_Path.empty()) {
        return;
    }
    const std::string path = PresetXml::Utf8(m_Path);
    if (!PresetFileAccess::Current().Exists(path)) {
        AppManager::GetInstance().Log(3, "The SlicePresets config file, SlicePresets.xml wasn't found!\n");
        const wxString folder = wxFileName(m_Path).GetPath();
        // While the file is missing CanWrite judges by this folder. The full flag makes missing
        // parent folders as well.
        if (!folder.empty() && !wxDirExists(folder)) {
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        }
    }
}

bool PersistentSlicePresets::Load() {
    // Emptying first means that a failed load leaves no presets from an earlier one behind.
    m_Presets.Clear();
    m_Loaded = !m_Path.empty() && Read(PresetXml::Utf8(m_Path), m_Presets);
    return m_Loaded;
}

bool PersistentSlicePresets::Read(const std::string& path, Presets& presets) {
    wxXmlDocument document;
    if (!PresetXml::Load(path, document)) {
        return false;
    }
    const wxXmlNode* root = document.GetRoot();
    const wxXmlNode* tabs = NextElement(root->GetChildren());
    // The version must match exactly. The check comes before anything is stored, so a refused
    // document leaves the given presets as they were.
    if (!Named(root, N::Root) || Get(*root, N::Version) != N::CurrentVersion || !Named(tabs, N::ApplicationTabs)) {
        return false;
    }
    for (const wxXmlNode* tab = NextElement(tabs->GetChildren()); tab != nullptr; tab = NextElement(tab->GetNext())) {
        // A tab that names no tab kind cannot be placed; one without its selected slice type is read
        // with none selected.
        if (!Named(tab, N::ApplicationTab) || !Has(*tab, N::Id)) {
            continue;
        }
        const wxString selected = Get(*tab, N::Selected);
        Presets::Tab sliceTypes;
        for (const wxXmlNode* node = NextElement(tab->GetChildren()); node != nullptr;
             node = NextElement(node->GetNext())) {
            SliceType record;
            // A broken slice type is left out alone.
            if (ReadSliceType(*node, selected, record)) {
                // When a tab holds two elements of the same slice type, the later one wins.
                sliceTypes[record.m_SliceType] = record;
            }
        }
        // Replaces the whole tab, so a second element for the same tab discards the first one's
        // slice types. A tab without a readable slice type is still stored, as an empty one.
        presets.SetTab(GetTabIndex(Get(*tab, N::Id)), sliceTypes);
    }
    return true;
}

bool PersistentSlicePresets::Save(const Presets& presets, const wxString& path, int filter) {
    if (&presets != &m_Presets) {
        m_Presets = presets;
    }
    if (!CanWrite()) {
        return false;
    }
    return Write(m_Presets, PresetXml::Utf8(path.empty() ? m_Path : path), filter);
}

bool PersistentSlicePresets::Write(const Presets& presets, const std::string& path, int filter) {
    wxXmlDocument document;
    // The document owns the root from SetRoot on and frees the whole tree with it.
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, wxString::FromUTF8(N::Root));
    document.SetRoot(root);
    Set(*root, N::Version, N::CurrentVersion);
    wxXmlNode* tabs = PresetXml::AddElement(*root, N::ApplicationTabs);
    for (const auto& [tabKind, sliceTypes] : presets.GetTabs()) {
        // Held by a smart pointer because the tab joins the tree only if something was written
        // into it; otherwise it is freed here. AddChild takes over ownership, hence the release.
        auto tab = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, wxString::FromUTF8(N::ApplicationTab));
        Set(*tab, N::Id, GetTabKeyword(tabKind));
        bool written = false;
        for (const auto& [sliceType, record] : sliceTypes) {
            // With filter 3, a tab holding types 1 and 3 is written with type 3 alone, and a tab
            // holding only type 1 does not appear.
            if (filter != 0 && sliceType != filter) {
                continue;
            }
            WriteSliceType(*tab, record);
            // If the filter leaves out the selected slice type, the tab gets no such attribute and
            // is read back with none selected.
            if (record.m_Selected) {
                Set(*tab, N::Selected, SliceOrientationToString(sliceType));
            }
            written = true;
        }
        if (written) {
            tabs->AddChild(tab.release());
        }
    }
    return PresetXml::Save(document, path);
}

bool PersistentSlicePresets::MergeInto(Presets& target) const {
    const wxFileName shared = SharedPrintTemplateFolder();
    for (const auto& [tabKind, sliceTypes] : m_Presets.GetTabs()) {
        for (const auto& [sliceType, stored] : sliceTypes) {
            SliceType merged = target.GetSliceType(tabKind, sliceType);
            // Slice type 0 marks the default record GetSliceType answers when the target has no
            // such entry.
            if (merged.m_SliceType != 0) {
                merged.m_Selected = stored.m_Selected;
                // The mode must be set before the value and the count. SetValue stores into the
                // spacing or the angle step according to the mode, so a step of 15 set while the
                // target is still in mode 0 would end up as a spacing. SetMode trades the two
                // counts, so a count assigned earlier could be moved to the other mode.
                merged.SetMode(stored.m_SlicingMode);
                merged.SetValue(stored.GetValue());
                merged.m_SliceCount = stored.m_SliceCount;
                merged.m_Integration = stored.m_Integration;
                merged.m_Localisers = stored.m_Localisers;
                // Replaces name and extension only; the target keeps its own template folder.
                merged.m_PrintTemplate.SetFullName(stored.m_PrintTemplate.GetFullName());
                merged.m_LeftButtonAction = stored.m_LeftButtonAction;
                merged.m_WheelAction = stored.m_WheelAction;
                merged.m_Virtualized = stored.m_Virtualized;
            } else {
                // A new entry is taken over whole, including its zero unit thickness and maximum
                // count; only the template gets the shared folder, because the stored name has
                // none.
                merged = stored;
                wxFileName file = shared;
                file.SetFullName(stored.m_PrintTemplate.GetFullName());
                merged.m_PrintTemplate = file;
            }
            target.SetSliceType(tabKind, sliceType, merged);
        }
    }
    return !m_Presets.IsEmpty();
}

bool PersistentSlicePresets::CanWrite() const {
    if (m_Path.empty()) {
        return false;
    }
    PresetFileAccess& access = PresetFileAccess::Current();
    const std::string path = PresetXml::Utf8(m_Path);
    // An existing file is judged by itself alone; its folder counts only while there is no file.
    if (access.Exists(path)) {
        return access.IsWritable(path);
    }
    return access.IsFolderWritable(PresetXml::Utf8(wxFileName(m_Path).GetPath()));
}

} // namespace VeloCore::SlicingTool
