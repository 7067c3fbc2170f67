/*
 * Finds the print application named in the settings and hands it jobs. For a job the overlays are
 * written as side files, a command file names them with the images, the page template and the
 * snapshot manager's pictures, and the program is started with the path of that file. Layout
 * prints write their images to the print folder for that one job, while slice series and single
 * snapshots go to the screenshots folder and are passed on to the snapshot manager. PrintInProcess
 * bypasses all of this and goes through FcWrapper.
 */
#include "App/Export/PrintManager.h"

#include "App/Export/ExportXml.h"
#include "App/Export/CrossSections.h"
#include "App/Export/FcWrapper.h"
#include "App/Export/SnapshotManager.h"
#include "App/Languages/VeloLocalisation.h"
#include "App/Views/IVeloCanvas3D.h"

#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Images/ImageCollectionBuilder.h"
#include "Core/Images/TemporaryFolders.h"
#include "Core/Overlays/OverlaySideFile.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Slicing/SlicingRules.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "TarvosClient/PrivateTempFolder.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include "FileUtils/FileUtilsUTF8.h"

#include <unistd.h>


#include <wx/dir.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace VeloCore {
namespace {

// One switch for the whole process, read when a slice series or a single snapshot sets up its
// builder; a layout print passes false whatever it says.
bool g_CrossSectionOutput = false;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// The execute right alone is not enough, since folders carry it too: the path must have a file
// name and name an existing file.
bool IsExecutable(const wxFileName& program) {
    return program.IsOk() && !program.GetFullName().empty() && program.FileExists() &&
           ::access(program.GetFullPath().utf8_str(), X_OK) == 0;
}

bool IsReadableFile(const wxFileName& file) {
    return file.FileExists() && file.IsFileReadable();
}

// The files a request wrote and handed nobody: removed, with the folders of their companions once
// emptied.
void RemoveWritten(const PrintImageMap& images) {
    for (const auto& [path, entry] : images) {
        FileUtilsUTF8::RemoveFile(path);
        for (const std::string& companion : entry.companionFiles)
            FileUtilsUTF8::RemoveFile(companion);
        // rmdir refuses a folder that still holds something, so only an emptied one goes. The
        // parent of the first companion stands for all companions of the entry, and the check for
        // an empty list has to come before front().
        if (!entry.companionFiles.empty())
            ::rmdir(FileUtilsUTF8::GetParentFolder(entry.companionFiles.front()).c_str());
    }
}

// A request whose images could not all be written: what was written goes, and why is told, with the
// heading of what was not done.
void TellNotWritten(const wxString& heading, const std::string& failure, const PrintImageMap& written,
                    const wxString& caption) {
    RemoveWritten(written);
    // The callers come here for a write failure or for a missing folder, so an empty failure text
    // means the folder.
    const wxString why = failure.empty() ? wxGetTranslation("The viewer's temporary folder cannot be made.")
                                         : wxString::FromUTF8(failure);
    SnapshotManager::ShowNotDone(why, heading, caption);
}

} // namespace

// The settings are read once, here; Refresh later works on the stored names. The folder is read
// only when a program is named, and an empty m_Target tells Refresh that no print application is
// set.
PrintManager::PrintManager() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath("FilmComposer");
    if (paths.ReadString("Target", m_Target, false) && !m_Target.empty())
        paths.ReadString("InstallDir", m_Folder, false);
    else
        m_Target.clear();
    Refresh();
}

// Looks for the program on disk again and tells whether the outcome differs from the last one. If
// the program was missing and has since been installed, the path becomes filled and the problem
// empty, so the result is true; the next call finds the same and returns false. A changed reason
// counts as well, such as from missing to not executable.
bool PrintManager::Refresh() {
    const std::string application = m_PrintApplication;
    const wxString problem = m_Problem;
    m_PrintApplication.clear();
    m_Problem.clear();
    if (m_Target.empty())
        return !application.empty() || !problem.empty();
    if (m_Folder.empty()) {
        // A program named without its folder (as the settings an export copies onto a medium name it,
        // the exporting machine's folder taken out) is looked for nowhere: neither the current folder
        // nor the search path is the print application the settings mean.
        m_Problem = wxString::Format(wxGetTranslation("The settings name the print application %s without its folder."),
                                     m_Target);
    } else {
        // The folder as it is named, then read as a full path whose last part the program's name replaces.
        wxFileName inFolder(m_Folder, wxString());
        // With the folder "/opt/fc" and the program "comp" this gives "/opt/fc/comp", while the
        // second reading takes "fc" for a file name and gives "/opt/comp". With "/opt/fc/" both
        // readings give "/opt/fc/comp". The first one wins when both are executable.
        inFolder.SetFullName(m_Target);
        wxFileName asPath(m_Folder);
        asPath.SetFullName(m_Target);
        for (const wxFileName& program : {inFolder, asPath})
            if (IsExecutable(program)) {
                m_PrintApplication = Utf8(program.GetFullPath());
                break;
            }
        if (m_PrintApplication.empty()) {
            // The reading that finds a file is told, else the folder as it is named.
            const wxFileName& named = !inFolder.FileExists() && asPath.FileExists() ? asPath : inFolder;
            m_Problem = wxString::Format(
                named.FileExists() ? wxGetTranslation("The print application %s named in the settings is not executable.")
                                   : wxGetTranslation("The print application %s named in the settings is missing."),
                named.GetFullPath());
        }
    }
    return application != m_PrintApplication || problem != m_Problem;
}

PrintManager::~PrintManager() = default;

void PrintManager::SetCrossSectionOutput(bool on) {
    g_CrossSectionOutput = on;
}

bool PrintManager::IsCrossSectionOutput() {
    return g_CrossSectionOutput;
}

wxFileName PrintManager::GetTemplateFolder() const {
    return SlicingTool::SharedPrintTemplateFolder();
}

// An empty name tells the caller that there is no folder; otherwise the empty second argument
// makes the whole path count as a folder.
wxFileName PrintManager::GetScreenshotsFolder() const {
    const std::string folder = TemporaryFolders::ScreenshotsFolder();
    return folder.empty() ? wxFileName() : wxFileName(wxString::FromUTF8(folder), wxString());
}

// The templates are loaded anew at each call. For a layout whose template is named "T" the files
// T.rpt and T.xml are tried in this order and the first readable one is taken; when neither is,
// the layout is logged and an empty name returned.
wxFileName PrintManager::GetPrintTemplate(const wxString& layoutName) const {
    VeloParamTemplates templates;
    templates.Load(wxString());
    const auto found = templates.m_PrintTemplates.find(layoutName);
    const wxString name = found != templates.m_PrintTemplates.end() ? found->second : wxString();
    const wxFileName folder = GetTemplateFolder();
    if (!folder.GetPath().empty())
        for (const char* extension : {"rpt", "xml"}) {
            wxFileName file(folder.GetPath(), name, extension);
            if (IsReadableFile(file))
                return file;
        }
    AppManager::GetInstance().Log(3, "Warning unable to find print template for %s", Utf8(layoutName).c_str());
    return wxFileName();
}

// False also when the folder exists but holds no readable file, so true means at least one
// template.
bool PrintManager::ListPrintTemplates(std::vector<wxFileName>& templates) const {
    templates.clear();
    const wxString folder = GetTemplateFolder().GetPath();
    if (folder.empty() || !wxDir::Exists(folder))
        return false;
    wxDir dir(folder);
    wxString name;
    // GetFirst is asked only once the folder is open, and wxDIR_FILES keeps subfolders out of the
    // list.
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxString(), wxDIR_FILES); more; more = dir.GetNext(&name)) {
        const wxFileName file(folder, name);
        if (file.IsFileReadable())
            templates.push_back(file);
    }
    return !templates.empty();
}

// The reason found by the last Refresh goes on a second line; when the settings name no program
// there is none, and the first sentence stands alone.
wxString PrintManager::DescribeNoPrintApplication() const {
    const wxString none = wxGetTranslation("No printing application available.");
    return m_Problem.empty() ? none : none + "\n" + m_Problem;
}

// The program is checked before the template, so when both are missing the user is told about the
// program. `message` is written only when the result is false.
bool PrintManager::CanPrint(const std::string& templatePath, wxString& message) const {
    if (!HasPrintApplication()) {
        message = DescribeNoPrintApplication();
        return false;
    }
    if (templatePath.empty() || !wxFileName::FileExists(wxString::FromUTF8(templatePath))) {
        message = wxGetTranslation("No Print template defined");
        return false;
    }
    return true;
}

bool PrintManager::CanPrint(const std::string& templatePath) const {
    wxString message;
    return CanPrint(templatePath, message);
}

void PrintManager::ShowCannotPrint(wxWindow* parent, const wxString& message) {
    AppManager::GetInstance().Log(2, "Print: %s", static_cast<const char*>(message.utf8_str()));
    wxMessageDialog box(parent, message, wxGetTranslation("Print"), wxOK | wxICON_EXCLAMATION | wxCENTRE);
    box.ShowModal();
}

std::string PrintManager::NewPrivateFile(const std::string& prefix, const std::string& suffix) {
    return TemporaryFolders::NewFile(TarvosHelper::PrivateTempFolder::Path(), prefix, suffix);
}

std::string PrintManager::NewPrintFile(const std::string& prefix, const std::string& suffix) {
    return TemporaryFolders::NewFile(TemporaryFolders::PrintFolder(), prefix, suffix);
}

// Writes each overlay to a file of its own and makes the entry's overlay from that file's path
// instead of its content, so this has to run before WriteCommandFile, which puts the overlay's
// text into "overlayfile". Empty overlays get no file. The paths in `written` let the caller take
// the files back.
void PrintManager::WriteOverlayFiles(PrintImageMap& images, std::vector<std::string>* written) const {
    for (auto& [path, entry] : images) {
        if (entry.overlay.IsEmpty())
            continue;
        std::string file;
        if (WriteOverlayTempFile(entry.overlay, TemporaryFolders::PrintFolder(), file)) {
            entry.overlay = Portability::XmlStream(file);
            if (written != nullptr)
                written->push_back(file);
        }
    }
}

bool PrintManager::WriteCommandFile(const std::string& commandFile, const std::string& templatePath,
                                    const PrintImageMap& images, bool deleteImages,
                                    std::vector<std::string>* written) const {
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "FilmComposerCommand");
    root->AddAttribute("version", "1.0");
    wxXmlDocument document;
    // Version 1.0: XML readers refuse other versions.
    document.SetVersion("1.0");
    document.SetFileEncoding("UTF-8");
    document.SetRoot(root);
    wxXmlNode* last = nullptr;
    auto* templateNode = new wxXmlNode(wxXML_ELEMENT_NODE, "template");
    templateNode->AddAttribute("path", wxString::FromUTF8(templatePath));
    AppendAfter(*root, last, templateNode);
    auto* screenshots = new wxXmlNode(wxXML_ELEMENT_NODE, "screenshots");
    screenshots->AddAttribute("deleteImages", deleteImages ? "true" : "false");
    // The overlay files are made for the one job, so they may go even when the images have to stay
    // because they are stored as snapshots.
    screenshots->AddAttribute("deleteOverlayFiles", "true");
    AppendAfter(*root, last, screenshots);
    // Each parent needs its own last child: reusing the root's would link the screenshots beside
    // the wrong siblings.
    wxXmlNode* lastShot = nullptr;
    for (const auto& [path, entry] : images) {
        auto* shot = new wxXmlNode(wxXML_ELEMENT_NODE, "screenshot");
        shot->AddAttribute("dcmfile", wxString::FromUTF8(path));
        shot->AddAttribute("overlayfile", wxString::FromUTF8(entry.overlay.GetText()));
        AppendAfter(*screenshots, lastShot, shot);
    }
    auto* gallery = new wxXmlNode(wxXML_ELEMENT_NODE, "imagegallery");
    AppendAfter(*root, last, gallery);
    wxXmlNode* lastGallery = nullptr;
    const SnapshotManager& snapshots = SnapshotManager::GetInstance();
    // The list is handed on as well, so files added to it there are removed with the others when
    // the job is given up. release() passes the node to the tree, which deletes it from then on.
    AppendAfter(*gallery, lastGallery, snapshots.GetScreenShotsXml(written).release());
    AppendAfter(*gallery, lastGallery, snapshots.GetLinksXml().release());
    wxStringOutputStream text;
    // The document is first made whole as text, so a failing Save leaves the command file
    // untouched.
    return document.Save(text, 1) && Platform::Win32::ReplaceFileContents(commandFile, Utf8(text.GetString()));
}

bool PrintManager::LaunchPrintApplication(PrintImageMap& images, const std::string& templatePath,
                                          bool deleteImages) {
    // Asked before anything is written, so a refusal leaves nothing to remove. It shows no box
    // either; the CanPrint that takes a message gives the words for one.
    if (!CanPrint(templatePath))
        return false;
    // Nothing of a job that does not start is left for anybody: what it wrote goes again, the images as
    // the caller gave them.
    const PrintImageMap given = images;
    std::vector<std::string> written;
    WriteOverlayFiles(images, &written);
    // A call may fail without setting errno, and an older value would then be told as the reason.
    // The value is copied right after the call because later calls can change it.
    errno = 0;
    const std::string commandFile = NewPrintFile("", ".xml");
    bool ready = !commandFile.empty();
    int error = errno;
    if (ready) {
        errno = 0;
        ready = WriteCommandFile(commandFile, templatePath, images, deleteImages, &written);
        error = errno;
        // Listed even when writing it failed, so that a command file already created goes too.
        written.push_back(commandFile);
    }
    // The files go before the folder, which is removed only when empty. `images` gets its overlay
    // contents back, as the entries now name side files that no longer exist. The result is always
    // false, so a failing step can return this call directly.
    const auto giveUp = [&](const wxString& heading, const wxString& why) {
        for (const std::string& file : written)
            FileUtilsUTF8::RemoveFile(file);
        images = given;
        TemporaryFolders::RemovePrintFolderIfEmpty();
        SnapshotManager::ShowNotDone(why, heading, wxGetTranslation("Print"));
        return false;
    };
    if (!ready) {
        const std::string folder = TemporaryFolders::PrintFolder();
        return giveUp(wxGetTranslation("The print was not started: its files could not be written."),
                      folder.empty() ? wxGetTranslation("The viewer's temporary folder cannot be made.")
                                     : wxString::FromUTF8(TemporaryFolders::WriteFailure(folder, error)));
    }
    // An argument vector: no text of a path or a language name can change what runs.
    const std::vector<std::string> arguments = {
        "--Language=" + Utf8(VeloLocalisation::GetInstance().GetLanguage()), "--CommandFile=" + commandFile};
    // The joined line is only for the log; the program gets the arguments as separate strings.
    AppManager::GetInstance().Log(3, "wxExecute call: %s", (m_PrintApplication + " " + arguments[0] + " " +
                                                           arguments[1]).c_str());
    errno = 0;
    if (!Platform::Win32::StartProcess(m_PrintApplication, arguments)) {
        // Taken before giveUp runs, whose file removals could overwrite errno. The user then reads
        // the program's path with the system's reason, as in "/opt/fc/comp: Permission denied", or
        // the path alone when errno stayed 0.
        const int failure = errno;
        return giveUp(wxGetTranslation("The print application could not be started."),
                      wxString::FromUTF8(m_PrintApplication + (failure != 0 ? ": " + std::string(std::strerror(failure))
                                                                            : std::string())));
    }
    // From here the files must stay, since the started program reads them; the command file tells
    // it which ones to delete.
    return true;
}

// The builder's options have to be set before this call. An empty folder gives an empty map
// without a write failure in the builder, which is why the callers test the folder as well.
PrintImageMap PrintManager::WriteImages(ImageCollectionBuilder& builder, const wxString& volumeName,
                                        const wxString& label, IVeloCanvas3D& canvas, const std::string& folder,
                                        const VisuImageCollection& collection) {
    double x = -1.0, y = -1.0, z = -1.0;
    canvas.GetVoxelSpacing(x, y, z);
    if (folder.empty())
        return PrintImageMap();
    return builder.WriteImageFiles(volumeName, label, folder, collection, canvas.GetAngularSlicingFlag(), x, y, z);
}

// Prints what the layout shows now. The images belong to this job, so the command file asks the
// print application to delete them, and `images` comes back empty when writing or starting failed.
bool PrintManager::PrintLayoutImages(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas,
                                     const std::string& templatePath, PrintImageMap& images) {
    if (canvas == nullptr)
        return false;
    VisuImageCollection collection;
    const bool collected = canvas->GetLayoutImages(collection, 0);
    if (!collected)
        return false;
    ImageCollectionBuilder builder(false);
    builder.SetFirstRowOnTop(true);
    // A cross-section printed with the cheek where its view shows it, as the stored ones are.
    builder.SetCrossSectionsAsShown(true);
    // What the print program reads goes where it can read it after the viewer has ended.
    const std::string folder = TemporaryFolders::PrintFolder();
    images = WriteImages(builder, volumeName, label, *canvas, folder, collection);
    // A write failure can leave some images behind, so the map may be partly filled here and is
    // needed to remove them before it is cleared.
    if (folder.empty() || !builder.GetWriteFailure().empty()) {
        TellNotWritten(wxGetTranslation("The print was not started: its files could not be written."),
                       builder.GetWriteFailure(), images, wxGetTranslation("Print"));
        images.clear();
        TemporaryFolders::RemovePrintFolderIfEmpty();
        return false;
    }
    // The images were written for this print alone: a print that does not start leaves none of them.
    if (!LaunchPrintApplication(images, templatePath, true)) {
        // LaunchPrintApplication takes back only the files it wrote itself, the overlays and the
        // command file. The image files are still there, so the print folder could not be removed
        // then and is tried again below.
        RemoveWritten(images);
        images.clear();
        TemporaryFolders::RemovePrintFolderIfEmpty();
        return false;
    }
    return true;
}

bool PrintManager::PrintSlicedImages(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas,
                                     int sliceType, const std::string& templatePath, PrintImageMap& images,
                                     bool print) {
    // A slice type can stand for several view types; the first one is used to make the slices, and
    // a type without any ends the request.
    const std::vector<int> viewTypes = SliceTypeToViewTypes(sliceType);
    if (canvas == nullptr || viewTypes.empty())
        return false;
    VisuImageCollection collection;
    if (!canvas->CreateSlicedImages(viewTypes.front(), collection))
        return false;
    ImageCollectionBuilder builder(g_CrossSectionOutput);
    builder.SetObliqueAsSecondKind(sliceType == 8);
    builder.SetFirstRowOnTop(true);
    builder.SetCrossSectionsAsShown(true);
    // Stored as cross sections by the data source, which moves them out of the private folder.
    const std::string folder = TemporaryFolders::ScreenshotsFolder();
    images = WriteImages(builder, volumeName, label, *canvas, folder, collection);
    // A series written in part is no series the user asked for: nothing of it is stored, and why is told.
    if (folder.empty() || !builder.GetWriteFailure().empty()) {
        TellNotWritten(wxGetTranslation("The series of slices was not stored."), builder.GetWriteFailure(), images,
                       wxGetTranslation("Warning"));
        images.clear();
        return false;
    }
    // Done before the print is started, because the command file takes its gallery part from the
    // snapshot manager.
    UpdateSnapshotManager(builder, images);
    // The images are kept after the print, as they are now stored snapshots. With `print` off the
    // template path is not used and the result is true; with it on, false can mean that only the
    // print did not start while the series stays stored.
    return !print || LaunchPrintApplication(images, templatePath, false);
}

bool PrintManager::SnapshotViewImage(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas,
                                     int view, PrintImageMap& images) {
    if (canvas == nullptr)
        return false;
    VisuImageCollection collection;
    if (!canvas->GetLayoutImage(view, collection))
        return false;
    ImageCollectionBuilder builder(g_CrossSectionOutput);
    builder.SetFirstRowOnTop(true);
    builder.SetCrossSectionsAsShown(true);
    const std::string folder = TemporaryFolders::ScreenshotsFolder();
    images = WriteImages(builder, volumeName, label, *canvas, folder, collection);
    // One view has to give exactly one picture. Without a folder nothing was tried and the builder
    // has no failure to tell, so the folder is looked at second; any other count returns false
    // without a box.
    if (images.size() != 1) {
        // The picture is written first where it is made, then stored: a disk that cannot take it there
        // loses it as surely as the volume's, and is told the same way.
        if (!builder.GetWriteFailure().empty())
            SnapshotManager::ShowNotStored(wxString::FromUTF8(builder.GetWriteFailure()));
        else if (folder.empty())
            SnapshotManager::ShowNotStored(wxGetTranslation("The viewer's temporary folder cannot be made."));
        return false;
    }
    UpdateSnapshotManager(builder, images);
    return true;
}

// Needs neither a print application nor a template file. The null check has to come first, as the
// canvas is passed on by reference.
bool PrintManager::PrintInProcess(const wxString& volumeName, const wxString& label, IVeloCanvas3D* canvas,
                                  bool pagePair) {
    return canvas != nullptr && FcWrapper::PrintImages(volumeName, label, *canvas, pagePair);
}

} // namespace VeloCore
