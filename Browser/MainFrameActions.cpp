// The browser's actions: the exported viewer started on a volume, a report opened with the desktop's
// handler, and the installation (the setup program, then the data copied into a folder of the user's
// choice, which the installed viewer's volume-open dialog then starts in).
#include "Browser/MainFrame.h"

#include "Browser/BrowserConstants.h"
#include "Browser/BrowserRepository.h"
#include "Browser/InstallCopy.h"

#include "App/Windows/DesktopOpening.h"
#include "App/Windows/MessageBoxes.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Vocabulary/DocumentNames.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/ProcessLauncher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>

#include <wx/app.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace Glimmer {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// The options as separate arguments: the words between blanks.
std::vector<std::string> SplitOptions(const wxString& options) {
    std::vector<std::string> words;
    std::istringstream text(Utf8(options));
    for (std::string word; text >> word;)
        words.push_back(word);
    return words;
}

void TellInstallation(const wxString& text) {
    Velo::ShowMessageBox(nullptr, text, wxGetTranslation("Installation"), wxICON_WARNING);
}

// Whether the folder is the other one or lies inside it, links resolved.
bool IsInside(const fs::path& folder, const fs::path& other) {
    std::error_code error;
    const fs::path inner = fs::weakly_canonical(folder, error);
    const fs::path outer = fs::weakly_canonical(other, error);
    if (error)
        return false;
    auto part = inner.begin();
    for (const fs::path& piece : outer) {
        if (piece.empty())
            continue;
        if (part == inner.end() || *part != piece)
            return false;
        ++part;
    }
    return true;
}

// What a setup program that did not install the application comes to, in the user's words: its own
// words of the failure (the file, where it went and why), else how it ended.
wxString SetupFailure(const std::string& program, const Platform::Win32::ProcessResult& setup) {
    const wxString path = wxString::FromUTF8(program);
    if (!setup.started)
        return wxString::Format(wxGetTranslation("The setup program %s could not be started: %s"), path,
                                wxString::FromUTF8(std::strerror(setup.error)));
    wxString text = wxGetTranslation("The application could not be installed.");
    wxString words = wxString::FromUTF8(setup.errorOutput);
    words.Trim(true).Trim(false);
    if (!words.empty())
        text += "\n" + words;
    else if (setup.exitCode < 0)
        text += "\n" + wxString::Format(wxGetTranslation("The setup program %s was ended before it was done."), path);
    else
        text += "\n" + wxString::Format(wxGetTranslation("The setup program %s ended with status %d."), path,
                                        setup.exitCode);
    return text;
}

} // namespace

void MainFrame::TellNotStarted(const wxString& text) {
    Velo::ShowMessageBox(nullptr, text, wxString::FromUTF8(ProductName), wxICON_ERROR);
}

void MainFrame::OpenVolume(const wxString& path) {
    std::vector<std::string> arguments = SplitOptions(m_ApplicationOptions);
    arguments.push_back(Utf8(path));
    if (!Platform::Win32::StartProcess(Utf8(m_ApplicationProgram), arguments)) {
        TellNotStarted(wxGetTranslation("The viewer could not be started."));
        return;
    }
    Close();
}

void MainFrame::OpenReport(const wxString& path) {
    // The browser goes once the desktop's opener has shown the report; one that fails is told, and the
    // browser stays for another choice.
    Velo::OpenOnDesktop(this, path, wxGetTranslation("The report could not be opened.") + "\n" + path,
                        wxString::FromUTF8(ProductName), [this] { Close(); });
}

void MainFrame::Install() {
    Platform::Win32::ProcessResult setup;
    {
        // The browser's windows take no input while the setup program runs, but keep painting. What
        // the program says of a failure is kept, to be shown.
        const wxWindowDisabler disabled;
        Platform::Win32::RunOptions options;
        options.captureErrors = true;
        options.whileWaiting = [] {
            if (wxTheApp != nullptr)
                wxTheApp->Yield(true);
        };
        setup = Platform::Win32::RunProcess(Utf8(m_SetupPath), {}, options);
    }
    // Its words stay on the standard error too, as when it writes there itself.
    if (!setup.errorOutput.empty()) {
        std::fputs(setup.errorOutput.c_str(), stderr);
        std::fflush(stderr);
    }
    if (!setup.started && setup.error == EACCES) {
        // The setup program may not be run from here (a medium without execution, or rights missing).
        SetOptions(!m_Volumes.empty(), !m_Reports.empty(), false);
        Velo::ShowMessageBox(nullptr,
                             wxGetTranslation("Unable to install the application. The elevation of rights is "
                                              "necessary, try restarting the application."),
                             wxGetTranslation("Installation"), 0);
        return;
    }
    if (!setup.started || setup.exitCode != 0) {
        // The frame stays on its home page; the user is told what failed.
        TellInstallation(SetupFailure(Utf8(m_SetupPath), setup));
        return;
    }
    std::error_code error;
    if (!fs::is_directory(fs::path(Utf8(m_DataFolder)), error))
        return;
    int answer = wxID_CANCEL;
    {
        BrowserRepository dialog(this, 11);
        dialog.Centre();
        answer = dialog.ShowModal();
    }
    if (answer == wxID_OK && !CopyToDestination())
        return;
    Close();
}

bool MainFrame::CopyToDestination() {
    wxString destination = m_DestinationFolder;
    while (destination.length() > 1 && destination.EndsWith("/"))
        destination.RemoveLast();
    if (destination.empty()) {
        TellInstallation(wxGetTranslation("No destination folder was chosen: nothing was copied."));
        return false;
    }
    const fs::path target(Utf8(destination));
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(target, error))) {
        TellInstallation(wxGetTranslation("The destination is not a folder: nothing was copied."));
        return false;
    }
    if (IsInside(target, fs::path(Utf8(m_DataFolder)))) {
        TellInstallation(wxGetTranslation("The destination lies inside the exported data: nothing was copied."));
        return false;
    }
    bool complete = false;
    wxString told;
    {
        const wxBusyCursor busy;
        complete = CopyTree(m_DataFolder, destination, told);
    }
    if (!complete) {
        // Nothing of the copy stays, nor is its folder stored: the viewer would open a part of a volume.
        TellInstallation(wxString::Format(wxGetTranslation("The data could not be copied completely into %s."),
                                          destination) +
                         "\n" + told + "\n" + wxGetTranslation("Nothing of the copy was kept there."));
        return false;
    }
    if (!told.empty())
        TellInstallation(told);
    // The installed viewer's volume-open dialog starts in the folder.
    VeloConfigPaths& settings = VeloConfigPaths::GetInstance();
    settings.SetPath(VeloNames::Settings::VolumeOpenSection, false);
    const wxString folder = destination.EndsWith("/") ? destination : destination + "/";
    if (!settings.WriteString(VeloNames::Settings::DirCtrlDefault, folder, true) || !settings.Sync(true)) {
        TellInstallation(wxGetTranslation("The data was copied, but its folder could not be stored for the viewer."));
        return false;
    }
    return true;
}

bool MainFrame::CopyTree(const wxString& source, const wxString& destination, wxString& told) {
    std::string from = Utf8(source);
    while (from.size() > 1 && from.back() == '/')
        from.pop_back();
    InstallCopy copy(from, Utf8(destination));
    const bool whole = copy.Run();
    told.clear();
    if (!whole) {
        told = wxString::FromUTF8(copy.GetFailure());
        return false;
    }
    // Where the data went when its name was taken, so that the user finds it.
    const std::string into = Utf8(destination);
    if (!copy.GetRenamed().empty()) {
        told = wxGetTranslation("These names were taken there already; the copies went under other names:");
        for (const auto& [name, placed] : copy.GetRenamed())
            told += "\n" + wxString::Format(wxGetTranslation("%s into %s"), wxString::FromUTF8(name),
                                            wxString::FromUTF8(FileUtilsUTF8::JoinPath(into, placed)));
    }
    if (!copy.GetFilesLeft().empty()) {
        if (!told.empty())
            told += "\n\n";
        told += wxGetTranslation("These files were there already and were left as they were:");
        for (const std::string& file : copy.GetFilesLeft())
            told += "\n" + wxString::FromUTF8(file);
    }
    return true;
}

} // namespace Glimmer
