#include "App/Export/PrintManager.h"

#include "App/Export/SnapshotManager.h"
#include "App/Languages/VeloLocalisation.h"
#include "App/Views/IVeloCanvas3D.h"

#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Images/TemporaryFolders.h"

#include "TarvosClient/PrivateTempFolder.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include <unistd.h>

#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <cstdio>

namespace VeloCore {
namespace {

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// Slice types and the 2D view types that show them, as the slicing tool names them.
std::vector<int> ViewTypesOfSliceType(int sliceType) {
    switch (sliceType) {
    case 1:
        return {0x200001};
    case 2:
        return {0x200002};
    case 3:
        return {0x200004};
    case 4:
        return {0x200008};
    case 5:
    case 8:
        return {0x200010};
    case 6:
        return {0x200400, 0x200800};
    case 7:
        return {0x200100, 0x200200};
    case 9:
        return {0x200020};
    case 10:
        return {0x200040};
    case 11:
        return {0x200080};
    default:
        return {};
    }
}

} // namespace

PrintManager& PrintManager::GetInstance() {
    static PrintManager manager;
    return manager;
}

std::string PrintManager::GetPrintApplication() const {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath("FilmComposer");
    wxString folder;
    wxString target;
    if (!paths.ReadString("InstallDir", folder, false) || !paths.ReadString("Target", target, false))
        return std::string();
    wxFileName program(folder, wxString());
    program.SetFullName(target);
    const std::string path = Utf8(program.GetFullPath());
    return program.FileExists() && ::access(path.c_str(), X_OK) == 0 ? path : std::string();
}

bool PrintManager::HasPrintApplication() const {
    return !GetPrintApplication().empty();
}

wxFileName PrintManager::GetTemplateFile(const wxString& title) const {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    for (const char* extension : {"rpt", "xml"}) {
        const wxFileName file(paths.GetConfigFilePath("PrintTemplates", title + "." + extension));
        if (file.FileExists())
            return file;
    }
    AppManager::GetInstance().Log(3, "Warning unable to find print template for %s", Utf8(title).c_str());
    return wxFileName();
}

bool PrintManager::CheckTemplate(const wxString& templatePath, wxString& message) const {
    if (!HasPrintApplication()) {
        message = wxGetTranslation("No printing application available.");
        return false;
    }
    if (templatePath.empty() || !wxFileName::FileExists(templatePath)) {
        message = wxGetTranslation("No Print template defined");
        return false;
    }
    return true;
}

std::string PrintManager::NewPrivateFile(const std::string& prefix, const std::string& suffix) {
    return TemporaryFolders::NewFile(TarvosHelper::PrivateTempFolder::Path(), prefix, suffix);
}

std::string PrintManager::NewPrintFile(const std::string& prefix, const std::string& suffix) {
    return TemporaryFolders::NewFile(TemporaryFolders::PrintFolder(), prefix, suffix);
}

bool PrintManager::LaunchPrint(const PrintImageMap& images, const wxString& templatePath, bool deleteImages) {
    wxString message;
    if (!CheckTemplate(templatePath, message))
        return false;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "FilmComposerCommand");
    root->AddAttribute("template", templatePath);
    root->AddAttribute("deleteImages", deleteImages ? "true" : "false");
    root->AddAttribute("deleteOverlayFiles", "true");
    wxXmlNode* last = nullptr;
    for (const auto& [path, entry] : images) {
        auto* image = new wxXmlNode(wxXML_ELEMENT_NODE, "Image");
        image->AddAttribute("file", wxString::FromUTF8(path));
        image->AddAttribute("localizer", entry.reference ? "true" : "false");
        auto* overlay = new wxXmlNode(wxXML_ELEMENT_NODE, "Overlay");
        overlay->AddChild(
            new wxXmlNode(wxXML_CDATA_SECTION_NODE, wxString(), wxString::FromUTF8(entry.overlay.GetText())));
        image->AddChild(overlay);
        if (last == nullptr)
            root->AddChild(image);
        else
            last->SetNext(image);
        last = image;
    }
    wxXmlDocument document;
    document.SetRoot(root);
    wxStringOutputStream text;
    const std::string commandFile = NewPrintFile("PrintCommand_", ".xml");
    if (commandFile.empty() || !document.Save(text) ||
        !Platform::Win32::ReplaceFileContents(commandFile, Utf8(text.GetString()))) {
        if (!commandFile.empty())
            std::remove(commandFile.c_str());
        return false;
    }
    const std::string program = GetPrintApplication();
    const std::vector<std::string> arguments = {
        "--Language=" + Utf8(VeloLocalisation::GetInstance().GetLanguage()), "--CommandFile=" + commandFile};
    AppManager::GetInstance().Log(3, "wxExecute call: %s %s %s", program.c_str(), arguments[0].c_str(),
                                  arguments[1].c_str());
    return Platform::Win32::StartProcess(program, arguments);
}

bool PrintManager::PrintInProcess(const wxString&, const wxString&, IVeloCanvas3D* canvas, bool) {
    if (canvas == nullptr)
        return false;
    ++m_InProcessPrints;
    return true;
}

std::string PrintManager::WriteViewImage(IVeloCanvas3D* canvas, int viewType, const std::string& folder) {
    const std::string reserved = TemporaryFolders::NewFile(folder, "Print_", ".png");
    if (reserved.empty())
        return std::string();
    const wxSize size = canvas->GetCanvasSize();
    if (!canvas->CreateScreenShot(wxString::FromUTF8(reserved), size.x, size.y, viewType)) {
        std::remove(reserved.c_str());
        return std::string();
    }
    return reserved;
}

bool PrintManager::PrintLayoutImages(const wxString&, const wxString&, IVeloCanvas3D* canvas,
                                     const wxString& templatePath, PrintImageMap& images) {
    if (canvas == nullptr)
        return false;
    const std::string image = WriteViewImage(canvas, 0, TemporaryFolders::PrintFolder());
    if (image.empty())
        return false;
    images[image] = PrintImageEntry();
    return LaunchPrint(images, templatePath, true);
}

bool PrintManager::PrintSlicedImages(const wxString&, const wxString&, IVeloCanvas3D* canvas, int sliceType,
                                     const wxString& templatePath, PrintImageMap& images, bool final) {
    if (canvas == nullptr)
        return false;
    const std::vector<int> viewTypes = ViewTypesOfSliceType(sliceType);
    if (viewTypes.empty() || !canvas->HasView(viewTypes.front()))
        return false;
    // Images the print program reads go where it can read them after the viewer has ended.
    const std::string image = WriteViewImage(
        canvas, viewTypes.front(), final ? TemporaryFolders::PrintFolder() : TemporaryFolders::ScreenshotsFolder());
    if (image.empty())
        return false;
    images[image] = PrintImageEntry();
    SnapshotManager::GetInstance().RegisterImage(image);
    return !final || LaunchPrint(images, templatePath, false);
}

bool PrintManager::ExtractViewImage(const wxString&, const wxString&, IVeloCanvas3D* canvas, int viewType,
                                    PrintImageMap& images) {
    if (canvas == nullptr || !canvas->HasView(viewType))
        return false;
    const std::string image = WriteViewImage(canvas, viewType, TemporaryFolders::ScreenshotsFolder());
    if (image.empty())
        return false;
    images[image] = PrintImageEntry();
    SnapshotManager::GetInstance().RegisterImage(image);
    return images.size() == 1;
}

} // namespace VeloCore
