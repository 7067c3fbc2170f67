#pragma once

#include "Core/Images/PrintImageMap.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

class IVeloCanvas3D;

namespace VeloCore {

// The print manager: the secondary-capture cross-section output flag, whether a print application is
// configured ("InstallDir" and "Target" of the machine-wide group "FilmComposer", naming an executable
// file), the print templates of the shared template folder, and the prints of a view's images. The
// image and command files of a print are made (exclusively) in the run's print folder, which the viewer
// never removes, since the print program it does not wait for reads them when it likes; the images it
// hands to the snapshot manager only go into the screenshot folder of the process's private temporary
// folder. The print program is started through the system's launcher with an argument vector. The view's images are
// taken from its canvas; the printing inside the process and the sliced images themselves come with the
// print tool (until then an in-process print only counts itself and a sliced print writes the image of
// the slice type's first view). A process-wide object made on first use. GUI thread.
class PrintManager {
public:
    static PrintManager& GetInstance();

    void SetCrossSectionOutput(bool on) { m_CrossSectionOutput = on; }
    bool IsCrossSectionOutput() const { return m_CrossSectionOutput; }
    bool HasPrintApplication() const;
    // The configured print program; empty when none.
    std::string GetPrintApplication() const;

    // The template of the title in the shared template folder ("PrintTemplates" of the configuration
    // root), with the extension "rpt", else "xml"; an unset file name when neither exists.
    wxFileName GetTemplateFile(const wxString& title) const;
    // False with "No printing application available." without a print application, false with "No
    // Print template defined" when the template does not exist.
    bool CheckTemplate(const wxString& templatePath, wxString& message) const;
    // Writes the command file and starts the print program with "--Language=<language>" and
    // "--CommandFile=<path>"; false when the template check fails, the command file cannot be written or
    // the program does not start.
    bool LaunchPrint(const PrintImageMap& images, const wxString& templatePath, bool deleteImages);
    // False without a canvas.
    bool PrintInProcess(const wxString& name, const wxString& description, IVeloCanvas3D* canvas,
                        bool direct);
    // The layout's image written into the map and printed, deleted after printing.
    bool PrintLayoutImages(const wxString& name, const wxString& description, IVeloCanvas3D* canvas,
                           const wxString& templatePath, PrintImageMap& images);
    // False without a canvas or when the slice type has no view in it; the images registered with the
    // snapshot manager and, with the final flag, printed (kept after printing).
    bool PrintSlicedImages(const wxString& name, const wxString& description, IVeloCanvas3D* canvas,
                           int sliceType, const wxString& templatePath, PrintImageMap& images, bool final);
    // The view's image written into the map and registered with the snapshot manager; true only when
    // exactly one image was written.
    bool ExtractViewImage(const wxString& name, const wxString& description, IVeloCanvas3D* canvas,
                          int viewType, PrintImageMap& images);

    // A new, empty file "<prefix>XXXXXX<suffix>" made exclusively in the process's private temporary
    // folder; empty when it cannot be made.
    static std::string NewPrivateFile(const std::string& prefix, const std::string& suffix);
    // The same in the run's print folder, for what a print job hands the print program.
    static std::string NewPrintFile(const std::string& prefix, const std::string& suffix);

    int GetInProcessPrints() const { return m_InProcessPrints; }

private:
    PrintManager() = default;
    // The canvas's image of the view type (0 the layout) as a new PNG file of the folder.
    static std::string WriteViewImage(IVeloCanvas3D* canvas, int viewType, const std::string& folder);

    bool m_CrossSectionOutput = false;
    int m_InProcessPrints = 0;
};

} // namespace VeloCore
