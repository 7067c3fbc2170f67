#pragma once

#include <wx/string.h>

namespace VeloCore {

// What start-up and the application manager ask of the print manager: the secondary-capture
// cross-section output flag, and whether a print application is configured ("InstallDir" and
// "Target" of the machine-wide group "FilmComposer", naming an executable file). A process-wide object
// made on first use. GUI thread.
class PrintManager {
public:
    static PrintManager& GetInstance();

    void SetCrossSectionOutput(bool on) { m_CrossSectionOutput = on; }
    bool IsCrossSectionOutput() const { return m_CrossSectionOutput; }
    bool HasPrintApplication() const;

private:
    PrintManager() = default;

    bool m_CrossSectionOutput = false;
};

} // namespace VeloCore
