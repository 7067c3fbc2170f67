/*
 * Keeps one layout description per view mode in a table and answers queries from it as text or as
 * view rectangles. The constructor fills the table in layers, a later one overwriting an earlier:
 * the built-in catalogue, then the variants without 3D or the stored quadrant, then the template
 * files. The public Apply methods rewrite single modes of the same table afterwards and so win
 * over a template file there. Rectangles are parsed on demand and cached with the text they came
 * from, so a rewritten description is noticed without any signal.
 */
#include "Core/Layouts/LayoutManager.h"

#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Config/VeloParameter.h"
#include "Core/Layouts/LayoutTemplates.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include <utility>

#include <wx/filefn.h>

#include <algorithm>
#include <vector>

namespace VeloCore::CanvasLayout {
namespace {

bool StartedWithout3D() {
    VeloParam3DScene scene;
    scene.Load(wxString());
    return scene.m_InitNo3D;
}

// The machine-wide folder of the layout template files; empty when not configured.
wxString TemplateDirectory() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(wxS("/") + VeloConfigPaths::GetApplicationName(), false);
    wxString directory;
    paths.ReadString(wxS("TemplateDir"), directory, false);
    return directory;
}

// The name and extension of a file entry, whatever folder (written with either separator) it names.
wxString FileNamePart(const wxString& entry) {
    const size_t separator = entry.find_last_of(wxS("/\\"));
    return separator == wxString::npos ? entry : entry.substr(separator + 1);
}

wxString JoinPath(const wxString& directory, const wxString& name) {
    return directory.EndsWith(wxS("/")) || directory.EndsWith(wxS("\\")) ? directory + name
                                                                          : directory + wxS("/") + name;
}

const LayoutRect Hidden{0.0, 0.0, 0.0, 0.0};
const LayoutRect TopHalf{0.0, 0.0, 1.0, 0.5};
const LayoutRect BottomHalf{0.0, 0.5, 1.0, 0.5};
const LayoutRect BottomLeft{0.0, 0.5, 0.5, 0.5};
const LayoutRect BottomRight{0.5, 0.5, 0.5, 0.5};

} // namespace

LayoutManager& LayoutManager::GetInstance() {
    static LayoutManager instance;
    return instance;
}

// The direction is taken once, before BuildTable writes the maximised layouts from it; a later
// change of the window's direction does not reach this table.
LayoutManager::LayoutManager() : m_RightToLeft(AppManager::GetInstance().IsTopWindowRightToLeft()) {
    BuildTable();
}

LayoutManager::~LayoutManager() {
    m_Descriptions.clear();
}

void LayoutManager::BuildTable() {
    m_Descriptions.clear();
    FillBuiltInLayouts(m_Descriptions, m_RightToLeft);
    // The variants without 3D include the four-view layouts, so the quadrant template must not run
    // after them.
    if (StartedWithout3D())
        ApplyNo3DLayouts(m_Descriptions, m_RightToLeft);
    else
        ApplyFourViewsTemplate();
    ApplyTemplateFiles();
}

void LayoutManager::ApplyTemplateFiles() {
    const wxString directory = TemplateDirectory();
    if (directory.empty() || !wxDirExists(directory))
        return;
    VeloParamTemplates templates;
    templates.Load(wxString());
    const std::map<int, wxString> files = templates.m_LayoutTemplates;
    for (const auto& [viewMode, entry] : files) {
        // Only the entry's file name counts: "old/a.xml" is looked up as "a.xml" in the
        // machine-wide folder.
        const wxString text = ReadLayoutTemplate(JoinPath(directory, FileNamePart(entry)));
        // An unreadable template leaves the earlier description in place; a mode the catalogue
        // lacks is added.
        if (!text.empty())
            m_Descriptions[viewMode] = text;
    }
}

wxString LayoutManager::GetLayoutDescription(int viewMode) const {
    const auto found = m_Descriptions.find(viewMode);
    return found != m_Descriptions.end() ? found->second : wxString();
}

bool LayoutManager::GetViewRects(int viewMode, ViewRectMap& rects) const {
    // Read once per description text: every screenshot and canvas arrangement asks again, and the
    // description changes only when its settings do.
    const wxString description = GetLayoutDescription(viewMode);
    auto read = m_ReadRects.find(viewMode);
    // Comparing the text is what invalidates the cache, so the Apply methods need not touch it. A
    // failed read is cached too and is not tried again until the text changes.
    if (read == m_ReadRects.end() || read->second.description != description) {
        ReadRects entry;
        entry.description = description;
        entry.valid = ReadViewRects(description, viewMode, entry.rects);
        read = m_ReadRects.insert_or_assign(viewMode, std::move(entry)).first;
    }
    if (!read->second.valid)
        return false;
    rects.insert(read->second.rects.begin(), read->second.rects.end());
    return true;
}

bool LayoutManager::GetSliceMakerViewRects(int viewMode, ViewRectMap& rects, int sliceType) const {
    if (!GetViewRects(viewMode, rects))
        return false;
    const std::vector<int> hidden = SliceTypeToViewTypes(sliceType);
    // Counts the views to be hidden as well, and relies on the map having been passed in empty.
    const bool many = rects.size() > 3;
    LayoutRect first = TopHalf, second = BottomHalf;
    if (many) {
        VeloParamViewOrientation orientation;
        orientation.Load(wxString());
        first = orientation.m_FrontToBack ? BottomLeft : BottomRight;
        second = orientation.m_FrontToBack ? BottomRight : BottomLeft;
    }
    int placed = 0;
    for (auto& [viewType, rect] : rects) {
        if (std::find(hidden.begin(), hidden.end(), viewType) != hidden.end()) {
            rect = Hidden;
        } else if (many) {
            // With more than three views the place follows from the view type, and types not named
            // here keep their rectangle. Front to back, Segment2 goes bottom left and Segment1
            // bottom right.
            if (viewType == VeloViewType::Axial)
                rect = TopHalf;
            else if (viewType == VeloViewType::Segment1 || viewType == VeloViewType::Oblique1)
                rect = second;
            else if (viewType == VeloViewType::Segment2 || viewType == VeloViewType::Oblique2)
                rect = first;
        } else if (placed < 2) {
            // With up to three views the order of the view types decides: the first one not hidden
            // gets the top half, the next the bottom half, and a third keeps its place.
            rect = placed == 0 ? first : second;
            ++placed;
        }
    }
    return true;
}

void LayoutManager::ApplyFourViewsTemplate() {
    // Checked here too because callers reach this method after the table is built, when it would
    // put a 3D view back.
    if (StartedWithout3D())
        return;
    VeloParamTemplates templates;
    templates.Load(wxString());
    WriteFourViewsLayouts(m_Descriptions, templates.m_Quadrant3D);
}

void LayoutManager::ApplySegmentLayout(int volumeKind) {
    VeloParamViewOrientation orientation;
    orientation.Load(wxString());
    // A volume of one side shows its axial view on the side the viewer looks from.
    int kind = volumeKind;
    // Back to front, the two one-sided kinds trade places: 1 is written as 16, with the axial view
    // on the left. Kinds 0 and 17 pass unchanged, since the flag alone orders their sides.
    if (!orientation.m_FrontToBack && (kind == 1 || kind == 16))
        kind = kind == 1 ? 16 : 1;
    WriteSegmentLayouts(m_Descriptions, kind, orientation.m_FrontToBack);
    // Must follow the write above, so that the copy takes the new layout and not the previous one.
    if (StartedWithout3D())
        m_Descriptions[VeloViewMode::Segment] = m_Descriptions[VeloViewMode::SegmentNo3D];
}

void LayoutManager::ApplyReviewLayout(int imageCount) {
    WriteReviewLayout(m_Descriptions, imageCount);
}

} // namespace VeloCore::CanvasLayout
