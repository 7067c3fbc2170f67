/*
 * Turns an application type and mode into lookup lists. Init picks one fixed table, Build filters
 * and extends its lists into a map from tab to section to tools, and BuildReview then derives the
 * review tab, partly from what tab 0 already holds. The queries only search that map and the list
 * of view buttons, so before Init they answer false or empty. Both build steps load stored
 * parameters, so a setting changed later has no effect on lists already built.
 */
#include "Core/Access/AccessController.h"

#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"

#include <algorithm>
#include <memory>

namespace VeloCore {

namespace {

// Keys of the inner map; callers pass the same numbers as the section to HasSection.
constexpr int Adjustment = 0;
constexpr int Functions = 1;
constexpr int Export = 2;

// Tools the builders and the review tab name.
constexpr int MouseBasic = 0;
constexpr int MouseFull = 1;
constexpr int MprBasic = 2;
constexpr int ScoutTool = 7;
constexpr int FilmComposerPrint = 8;
constexpr int MainFrameScreenshot = 10;
constexpr int Selection = 12;
constexpr int MultiMeasure = 22;
constexpr int Measure = 21;
constexpr int Polyline = 23;
constexpr int MultiPolyline = 24;
constexpr int Angle = 25;
constexpr int MultiAngle = 26;
constexpr int Annotation = 32;
constexpr int MultiAnnotation = 33;
constexpr int Arrow = 34;
constexpr int MultiArrow = 35;
constexpr int CropBox = 36;
constexpr int MeasurementList = 42;
constexpr int AnnotationList = 46;

// View buttons, in the order the builders append them; the integration mode (128) only in the
// advanced builders and the imaging centre's.
constexpr int IntegrationModeButton = 128;
const int CommonViewButtons[] = {1, 2, 4, 8, 256, 16, 32, 64};
const int LastViewButton = 512;

} // namespace

// Tab 0's three lists, the function tools tabs 1 and 2 add to them, the tools left out of every tab
// when the viewer runs without 3D, and the builder's own rules. Tabs 1 and 2 also add the scout tool
// to the adjustment panel, tab 3 the crop box to the functions.
struct AccessController::Table {
    std::vector<int> adjustment;
    std::vector<int> functions;
    std::vector<int> exports;
    std::vector<int> addedInTab1;
    std::vector<int> addedInTab2;
    std::vector<int> tools3D;
    // The crop box stays in tab 3 without 3D.
    bool cropBoxWithout3D;
    bool integrationModeButton;
    // What the review tab is built for.
    bool easy;
};

namespace {

using Table = AccessController::Table;

// Filled by position, so the values must keep the order of Table's members; the three closing
// flags are cropBoxWithout3D, integrationModeButton and easy. The vectors are filled during static
// initialisation, so Init must not run from another source file's static initialiser.
const Table DentalEasy{{0, 2, 4, 6},
                       {12, 19, 21, 25, 31, 37, 40, 41, 42, 45, 47},
                       {8, 9, 10, 11, 14, 15},
                       {17, 18, 20, 39},
                       {28, 44},
                       {4, 37, 47},
                       false,
                       false,
                       true};

// The 3D list has to name what this table really offers: it takes out 5, where the easy table
// takes out 4, because the adjustment list here holds 5.
const Table DentalAdvanced{{1, 3, 5, 6},
                           {12, 19, 21, 22, 23, 24, 25, 26, 27, 31, 37, 38, 40, 41, 42, 43, 45, 47},
                           {8, 9, 10, 11, 13, 14, 15, 16},
                           {17, 18, 20, 39},
                           {28, 44},
                           {5, 37, 38, 47},
                           false,
                           true,
                           false};

// The basic 3D adjustments (4) stay without 3D in this table alone.
const Table EntEasy{{0, 2, 4, 6},
                    {12, 21, 25, 31, 37, 42, 45, 47},
                    {8, 9, 10, 11, 14, 15},
                    {29, 39},
                    {30, 44},
                    {37, 47},
                    false,
                    false,
                    true};

const Table EntAdvanced{{1, 3, 5, 6},
                        {12, 21, 22, 23, 24, 25, 26, 31, 37, 38, 42, 45, 47},
                        {8, 9, 10, 11, 13, 14, 15, 16},
                        {29, 39},
                        {30, 44},
                        {5, 37, 38, 47},
                        true,
                        true,
                        false};

// The additions are the Dental and ENT ones merged, with shared tools listed once: {17, 18, 20,
// 39} and {29, 39} become {17, 18, 20, 29, 39}.
const Table ImagingCenter{{1, 3, 5, 6},
                          {12, 19, 21, 22, 23, 24, 25, 26, 31, 37, 38, 40, 41, 42, 45, 47},
                          {8, 9, 10, 11, 13, 14, 15, 16},
                          {17, 18, 20, 29, 39},
                          {28, 30, 44},
                          {5, 37, 38, 47},
                          false,
                          true,
                          false};

// Works on its own copy, so the constant tables stay whole, and keeps the order of what remains.
// {0, 2, 4, 6} without {4, 37, 47} gives {0, 2, 6}; numbers in the second list that the first
// lacks have no effect.
std::vector<int> Without(std::vector<int> tools, const std::vector<int>& left) {
    tools.erase(
        std::remove_if(tools.begin(), tools.end(),
                       [&left](int tool) { return std::find(left.begin(), left.end(), tool) != left.end(); }),
        tools.end());
    return tools;
}

// Appends without looking for duplicates; the caller's list is copied and stays as it was.
std::vector<int> Joined(std::vector<int> list, const std::vector<int>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// The one owner of the instance, wrapped in a function so that it exists before its first use,
// whatever the order of static initialisation.
std::unique_ptr<AccessController>& Instance() {
    static std::unique_ptr<AccessController> instance;
    return instance;
}

} // namespace

// The private constructor rules out std::make_unique, hence the plain new. The reference holds
// only until DestroyInstance.
AccessController& AccessController::GetInstance() {
    std::unique_ptr<AccessController>& instance = Instance();
    if (!instance)
        instance.reset(new AccessController());
    return *instance;
}

// Leaves references handed out earlier dangling. The next GetInstance makes an empty controller,
// which needs Init again.
void AccessController::DestroyInstance() {
    Instance().reset();
}

bool AccessController::HasInstance() {
    return Instance() != nullptr;
}

AccessController::~AccessController() = default;

bool AccessController::Init(bool advanced, int applicationType, bool standAlone, bool archiveReferenceGiven,
                            bool crossSectionOutput) {
    // Stored before the switch because BuildReview reads m_CrossSectionOutput, and kept even when
    // the type is unknown.
    m_StandAlone = standAlone;
    m_ArchiveReferenceGiven = archiveReferenceGiven;
    m_CrossSectionOutput = crossSectionOutput;
    // The view buttons are not emptied: the tables are built once a run.
    m_Access.clear();
    switch (applicationType) {
    case 0:
        Build(advanced ? DentalAdvanced : DentalEasy);
        return true;
    case 1:
        Build(advanced ? EntAdvanced : EntEasy);
        return true;
    case 2:
        // The mode is not looked at here. This table's easy flag is false, so the review tab is
        // built as for the advanced modes.
        Build(ImagingCenter);
        return true;
    default:
        return false;
    }
}

void AccessController::Build(const Table& table) {
    VeloParam3DScene scene;
    scene.Load(wxString());
    const bool no3D = scene.m_No3D;

    const std::vector<int> none;
    // Bound by reference to avoid a copy; the empty list is a named local so that it lives as long
    // as this reference.
    const std::vector<int>& leftOut = no3D ? table.tools3D : none;
    const std::vector<int> adjustment = Without(table.adjustment, leftOut);
    const std::vector<int> functions = Without(table.functions, leftOut);
    // The scout tool is joined after the filtering, as are the additions for tabs 1 and 2, so the
    // 3D list does not touch them.
    const std::vector<int> withScout = Joined(adjustment, {ScoutTool});
    // emplace keeps an existing entry instead of replacing it, so these calls rely on Init having
    // cleared the map.
    m_Access.emplace(0, std::map<int, std::vector<int>>{
                            {Adjustment, adjustment}, {Functions, functions}, {Export, table.exports}});
    m_Access.emplace(1, std::map<int, std::vector<int>>{{Adjustment, withScout},
                                                        {Functions, Joined(functions, table.addedInTab1)},
                                                        {Export, table.exports}});
    m_Access.emplace(2, std::map<int, std::vector<int>>{{Adjustment, withScout},
                                                        {Functions, Joined(functions, table.addedInTab2)},
                                                        {Export, table.exports}});
    // False only when running without 3D with a table that does not keep the crop box; EntAdvanced
    // is the one that keeps it.
    const bool cropBox = table.cropBoxWithout3D || !no3D;
    m_Access.emplace(
        3, std::map<int, std::vector<int>>{{Adjustment, adjustment},
                                           {Functions, cropBox ? Joined(functions, {CropBox}) : functions},
                                           {Export, table.exports}});

    m_ViewButtons.insert(m_ViewButtons.end(), std::begin(CommonViewButtons), std::end(CommonViewButtons));
    if (table.integrationModeButton)
        m_ViewButtons.push_back(IntegrationModeButton);
    m_ViewButtons.push_back(LastViewButton);

    // Has to follow the entry for tab 0, which BuildReview queries.
    BuildReview(table.easy);
}

// For DentalEasy with the cross-section output off this gives adjustment {0, 2} and functions {12,
// 21, 25, 42, 32, 34, 46}, with 8 in the exports. With it on, adjustment is {0} and there are no
// functions.
void AccessController::BuildReview(bool easy) {
    std::map<int, std::vector<int>> review;
    // References to map elements stay valid while further sections are inserted.
    std::vector<int>& adjustment = review[Adjustment];
    adjustment.push_back(!easy && !m_CrossSectionOutput ? MouseFull : MouseBasic);
    if (!m_CrossSectionOutput)
        adjustment.push_back(MprBasic);

    std::vector<int>& exports = review[Export];
    exports.push_back(FilmComposerPrint);
    VeloParamAdvance advance;
    advance.Load(wxString());
    if (advance.m_ScreenShotInReview)
        exports.push_back(MainFrameScreenshot);

    if (!m_CrossSectionOutput) {
        // The key is created only inside this branch, so with the cross-section output HasSection
        // answers false for the functions instead of finding an empty panel.
        std::vector<int>& functions = review[Functions];
        functions = {Selection, Measure, Angle, MeasurementList};
        // The measuring tools follow tab 0's list, whereas the two multiple annotation tools below
        // follow the easy flag.
        if (IsToolEnabled(0, MultiMeasure))
            functions.insert(functions.end(), {MultiMeasure, Polyline, MultiPolyline, MultiAngle});
        functions.insert(functions.end(), {Annotation, Arrow, AnnotationList});
        if (!easy)
            functions.insert(functions.end(), {MultiAnnotation, MultiArrow});
    }
    m_Access.emplace(ReviewTab, std::move(review));
}

bool AccessController::IsTabEnabled(int tab) const {
    return m_Access.count(tab) != 0;
}

// Uses find, since operator[] would insert the tab that was asked about.
bool AccessController::HasSection(int tab, int section) const {
    const auto entry = m_Access.find(tab);
    return entry != m_Access.end() && entry->second.count(section) != 0;
}

bool AccessController::IsToolEnabled(int tab, int tool) const {
    const auto entry = m_Access.find(tab);
    if (entry == m_Access.end())
        return false;
    for (const auto& [section, tools] : entry->second)
        if (std::find(tools.begin(), tools.end(), tool) != tools.end())
            return true;
    return false;
}

// Compares whole values: a combination such as 1 | 2 = 3 is not found, even with both buttons
// enabled.
bool AccessController::IsViewButtonEnabled(int button) const {
    return std::find(m_ViewButtons.begin(), m_ViewButtons.end(), button) != m_ViewButtons.end();
}

std::vector<int> AccessController::GetEnabledTabs() const {
    std::vector<int> tabs;
    for (int tab = 0; tab <= ReviewTab; ++tab)
        if (IsTabEnabled(tab))
            tabs.push_back(tab);
    return tabs;
}

} // namespace VeloCore
