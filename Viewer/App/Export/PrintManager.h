#pragma once

#include "Core/Images/PrintImageMap.h"

#include "VisuCore/Layouts/VisuImageCollection.h"

#include <wx/filename.h>
#include <wx/string.h>

#include <string>
#include <vector>

class IVeloCanvas3D;
class wxWindow;

namespace VeloCore {

class ImageCollectionBuilder;

// Connects the viewer to its print application, a separate program beside it: finds the program
// ("InstallDir" and "Target" of the group "FilmComposer") and the print templates (the folder
// "TemplateDir" of the group "Shared"), turns the images of a layout, of a slice type or of one view
// into DICOM files with overlay side files, writes the command file ("FilmComposerCommand") naming the
// template, the images and the gallery's pictures, and starts the program on it through the system's
// launcher with an argument vector. Everything a print job hands the program goes into the run's print
// folder, which outlives the viewer (the program is not waited for); images stored as cross sections
// are first written into the private screenshot folder. Without a print application a view prints
// inside the viewer (FcWrapper). Made on the caller's stack for one request, or kept by a window that
// shows whether the program can run; GUI thread.
class PrintManager {
public:
    // Reads the print application's path.
    PrintManager();
    virtual ~PrintManager();

    // The program the settings named at the construction judged again as its file is now (made
    // executable, removed since); the settings are not read again. True when the judgement changed.
    bool Refresh();

    bool HasPrintApplication() const { return !m_PrintApplication.empty(); }
    // The program's full path; empty when there is none.
    const std::string& GetPrintApplication() const { return m_PrintApplication; }
    // Why the program the settings name cannot run (it is missing, or not executable), with its path;
    // empty when it can, or when the settings name none.
    const wxString& GetPrintApplicationProblem() const { return m_Problem; }
    // "No printing application available.", followed by the problem of the program the settings name.
    wxString DescribeNoPrintApplication() const;
    // Process-wide, set by start-up from the command line: sliced images get their burned companions.
    static void SetCrossSectionOutput(bool on);
    static bool IsCrossSectionOutput();

    // The template folder as a folder name; empty when "TemplateDir" is not set.
    wxFileName GetTemplateFolder() const;
    // The private folder's "Screenshots", made when missing.
    wxFileName GetScreenshotsFolder() const;
    // The layout's template of the "Templates" section in the template folder, "rpt" before "xml"
    // (readable files only); empty, with a logged warning, when neither is readable.
    wxFileName GetPrintTemplate(const wxString& layoutName) const;
    // The readable files directly in the template folder; true when the folder exists and some were found.
    bool ListPrintTemplates(std::vector<wxFileName>& templates) const;
    // False with "No printing application available." (and why the program the settings name cannot
    // run) without the program, with "No Print template defined" when the template does not exist; the
    // message is left alone otherwise.
    bool CanPrint(const std::string& templatePath, wxString& message) const;
    bool CanPrint(const std::string& templatePath) const;
    // CanPrint's refusal told in the modal box captioned "Print" over the parent, and logged.
    static void ShowCannotPrint(wxWindow* parent, const wxString& message);

    // Every image of the canvas's layout written into the print folder (the map receives them) and
    // printed, the program allowed to delete them. Images that cannot all be written are told, and none
    // is left.
    bool PrintLayoutImages(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas,
                           const std::string& templatePath, PrintImageMap& images);
    // The sliced images of the slice type stored as cross sections (the map receives the stored files)
    // and, with `print`, printed, the program not allowed to delete them. Images that cannot all be
    // written into the private folder are told with the folder and the system's reason, and nothing of
    // the series is stored or left.
    bool PrintSlicedImages(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas, int sliceType,
                           const std::string& templatePath, PrintImageMap& images, bool print);
    // The image of the view stored as a cross section; true only when exactly one image was written.
    bool SnapshotViewImage(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas, int view,
                           PrintImageMap& images);
    // The layout printed inside the viewer; false without canvas.
    bool PrintInProcess(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas, bool pagePair);

    // Writes the overlay files and the command file into the print folder and starts the program with
    // "--Language=<name>" and "--CommandFile=<path>"; true when it started. A file that cannot be written
    // there is told in a box captioned "Print" with the folder and the system's reason, and nothing the
    // job wrote is left (the print folder too, once empty).
    bool LaunchPrintApplication(PrintImageMap& images, const std::string& templatePath, bool deleteImages);
    // Each entry's overlay text written into a new file of the print folder, whose path then replaces
    // the text; a text that cannot be written stays. The files written are added to `written` when given.
    void WriteOverlayFiles(PrintImageMap& images, std::vector<std::string>* written = nullptr) const;
    // The command file (XML 1.0, UTF-8) written whole to the path; false when it could not be. The
    // gallery's overlay files it writes are added to `written` when given.
    bool WriteCommandFile(const std::string& commandFile, const std::string& templatePath,
                          const PrintImageMap& images, bool deleteImages,
                          std::vector<std::string>* written = nullptr) const;

    // A new, empty file "<prefix>XXXXXX<suffix>" made exclusively in the process's private temporary
    // folder; empty when it cannot be made.
    static std::string NewPrivateFile(const std::string& prefix, const std::string& suffix);
    // The same in the run's print folder, for what a print job hands the print program.
    static std::string NewPrintFile(const std::string& prefix, const std::string& suffix);

private:
    // The collection's images written by the builder into the folder with the canvas's spacing and
    // sliced-images flag.
    static PrintImageMap WriteImages(ImageCollectionBuilder& builder, const wxString& volumeName,
                                     const wxString& label, IVeloCanvas3D& canvas, const std::string& folder,
                                     const VisuImageCollection& collection);

    // "Target" and "InstallDir" as the settings give them; the target empty when they name none.
    wxString m_Target;
    wxString m_Folder;
    std::string m_PrintApplication;
    wxString m_Problem;
};

} // namespace VeloCore
