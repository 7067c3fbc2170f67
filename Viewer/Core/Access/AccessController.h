#pragma once

#include <map>
#include <vector>

namespace VeloCore {

// Which main-frame tabs exist, which side-bar panels each tab holds, which tools each panel offers and
// which buttons the view toolbars show. Start-up initialises it once, after the configuration is read
// and the input data opened, from the application type and easy mode, the stand-alone flag, whether an
// archive reference was given and whether the cross-section output was asked for; from then on the
// windows only ask it. The answers are fixed tables, one per application type and mode; the 3D scene's
// "No3D" takes the 3D tools out of them and the advanced "ScreenShot in Review" adds the screenshot to
// the review tab.
//
// Tabs: 0 "4 Views", 1 "Oblique Slicing", 2 "TMJ Slicing", 3 "Implants", 4 "Review". Sections (the
// side-bar panels): 0 display adjustment, 1 functions, 2 export. Tools 0 to 47 and the view buttons
// (bits 1 to 512 of the view toolbars) are the identifiers the panels and containers ask by.
//
// Made empty on first use (no tab, no tool, no button, every flag false); GUI thread only.
class AccessController {
public:
    static constexpr int ReviewTab = 4;

    static AccessController& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    virtual ~AccessController();

    // Fills the tables for the application type (0 Dental, 1 ENT, 2 Imaging Center; advanced or easy
    // for the first two, either the same for the third) and keeps the three flags. Any other type
    // leaves the tables empty, so that only the review tab is made, without panels, and answers false.
    bool Init(bool advanced, int applicationType, bool standAlone, bool archiveReferenceGiven,
              bool crossSectionOutput);

    // Whether the table has the tab. The main frame makes tabs 0 to 3 only when they are enabled; the
    // review tab always.
    bool IsTabEnabled(int tab) const;
    // Whether the tab's side bar holds the panel.
    bool HasSection(int tab, int section) const;
    // Whether a panel of the tab offers the tool; false for a tab without an entry.
    bool IsToolEnabled(int tab, int tool) const;
    bool IsViewButtonEnabled(int button) const;
    // The enabled tabs among 0 to 4, in this order.
    std::vector<int> GetEnabledTabs() const;

    bool IsStandAlone() const { return m_StandAlone; }
    bool IsWithoutArchiveReference() const { return !m_ArchiveReferenceGiven; }
    bool IsCrossSectionOutput() const { return m_CrossSectionOutput; }

    // One builder's table, as data: its lists and the rules it follows (see the source).
    struct Table;

private:
    AccessController() = default;

    void Build(const Table& table);
    void BuildReview(bool easy);

    // Tab to section to tools.
    std::map<int, std::map<int, std::vector<int>>> m_Access;
    std::vector<int> m_ViewButtons;
    bool m_StandAlone = false;
    bool m_ArchiveReferenceGiven = false;
    bool m_CrossSectionOutput = false;
};

} // namespace VeloCore
