#pragma once

namespace VeloCore {

// What the tool access of the program was set up from at start: the advanced flag (easy mode off or the
// application section unreadable), the application type, the stand-alone flag, whether an archive
// reference was given and whether the cross-section output is on. The tables of tabs, panels and
// buttons it answers from come with the windows that ask. Made on first use; GUI thread.
class AccessController {
public:
    static AccessController& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    void Init(bool advanced, int applicationType, bool standAlone, bool archiveReference,
              bool crossSectionOutput);

    bool IsInitialised() const { return m_Initialised; }
    bool IsAdvanced() const { return m_Advanced; }
    int GetApplicationType() const { return m_ApplicationType; }
    bool IsStandAlone() const { return m_StandAlone; }
    bool HasArchiveReference() const { return m_ArchiveReference; }
    bool IsCrossSectionOutput() const { return m_CrossSectionOutput; }

    // The view-container controls (control mask bits) the user may use; all of them until the tool
    // access of the program says otherwise.
    void SetViewButtons(int bits) { m_ViewButtons = bits; }
    bool IsViewButtonEnabled(int bit) const { return bit != 0 && (m_ViewButtons & bit) == bit; }

private:
    AccessController() = default;

    bool m_Initialised = false;
    bool m_Advanced = false;
    int m_ApplicationType = 0;
    bool m_StandAlone = false;
    bool m_ArchiveReference = false;
    bool m_CrossSectionOutput = false;
    int m_ViewButtons = 0x3FF;
};

} // namespace VeloCore
