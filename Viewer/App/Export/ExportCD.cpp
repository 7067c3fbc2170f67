#include "App/Export/ExportCD.h"

#include "App/Export/ExportManager.h"
#include "App/Export/ExportXml.h"
#include "App/Export/PrintManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include <chrono>
#include <thread>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace VeloCore {
namespace {

ExportCD::Sleep& CurrentSleep() {
    static ExportCD::Sleep sleep;
    return sleep;
}

void SleepFor(int milliseconds) {
    if (CurrentSleep())
        CurrentSleep()(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The burner is waited for while the toolkit keeps its windows going.
Platform::Win32::ProcessResult Run(const wxString& program, const std::string& argument, bool capture) {
    return Platform::Win32::RunProcess(std::string(program.utf8_str()), {argument}, capture, [] {
        if (wxTheApp != nullptr)
            wxTheApp->ProcessPendingEvents();
    });
}

} // namespace

ExportCD::Sleep ExportCD::SetSleep(Sleep sleep) {
    Sleep previous = CurrentSleep();
    CurrentSleep() = std::move(sleep);
    return previous;
}

ExportCD::ExportCD() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath("Ombrel");
    wxString target;
    if (paths.ReadString("Target", target, false) && wxFileName::FileExists(target))
        m_BurnerExecutable = wxFileName(target).GetFullPath();
}

bool ExportCD::IsBurnerPresent() const {
    return !m_BurnerExecutable.empty() && wxFileName::FileExists(m_BurnerExecutable);
}

bool ExportCD::IsAvailable() {
    if (!IsBurnerPresent())
        return false;
    const Platform::Win32::ProcessResult result = Run(m_BurnerExecutable, "-QueryAvailable", true);
    if (!result.started || result.exitCode <= 0)
        return false;
    // The reply's lines joined without separators.
    std::string reply;
    for (const char c : result.output)
        if (c != '\n' && c != '\r')
            reply += c;
    return reply.empty() || !ParseStatusReply(reply);
}

bool ExportCD::ParseStatusReply(const std::string& reply) {
    wxLogNull quiet;
    wxStringInputStream text(wxString::FromUTF8(reply.c_str(), reply.size()));
    wxXmlDocument document;
    if (!document.Load(text, "UTF-8") || document.GetRoot() == nullptr)
        return false;
    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != "ResponseBuzzy")
        return false;
    wxString drive;
    if (root->GetAttribute("DriverLetter", &drive))
        ExportManager::GetInstance().SetExportRoot(drive);
    wxString busy;
    return root->GetAttribute("IsBuzzy", &busy) && busy != "false";
}

bool ExportCD::ShutDown() {
    if (!IsBurnerPresent())
        return false;
    const Platform::Win32::ProcessResult result = Run(m_BurnerExecutable, "-ShutDown", true);
    if (!result.started || result.exitCode <= 0)
        return false;
    SleepFor(2000);
    return true;
}

void ExportCD::Wait() {
    SleepFor(2000);
}

bool ExportCD::WriteFileCopierCommand(const wxString& commandFile, const wxString& stagingFolder) {
    ExportCopyList list;
    wxString invalid;
    if (!ExportManager::GetInstance().BuildDiscCopyList(stagingFolder, list, &invalid)) {
        if (!invalid.empty())
            m_Failure = wxString::Format(wxGetTranslation("The export cannot be made without %s."), invalid);
        return false;
    }
    wxXmlDocument document;
    wxXmlNode* command = AppendElement(StartVantelDocument(document, "FileCopier"), "FileCopierCommand");
    command->AddAttribute("Version", "1.0");
    command->AddAttribute("CopyType", "CDRom");
    wxXmlNode* paths = AppendElement(command, "CopyPathes");
    for (const ExportCopyPair& pair : list) {
        wxXmlNode* path = AppendElement(paths, "CopyPath");
        path->AddAttribute("Source", pair.source);
        // Paths on the disc, with the separators of the burning program's system.
        path->AddAttribute("Destination", Backslashed(pair.destination));
    }
    std::string bytes;
    return ExportXmlBytes(document, bytes) &&
           Platform::Win32::ReplaceFileContents(std::string(commandFile.utf8_str()), bytes);
}

bool ExportCD::Copy(const wxString& stagingFolder) {
    m_Failure.clear();
    if (!IsBurnerPresent()) {
        AppManager::GetInstance().Log(1, "ExportCD: Burning application is not availlable");
        return false;
    }
    const std::string path = PrintManager::NewPrivateFile("FileCopier", ".xml");
    if (path.empty()) {
        AppManager::GetInstance().Log(1, "ExportCD: Can't create xml config file");
        return false;
    }
    m_CommandFile = wxString::FromUTF8(path);
    if (!WriteFileCopierCommand(m_CommandFile, stagingFolder)) {
        AppManager::GetInstance().Log(1, "ExportCD: Can't create xml config file");
        return false;
    }
    const Platform::Win32::ProcessResult result = Run(m_BurnerExecutable, "-CopyFileCommand:" + path, false);
    return result.started && result.exitCode > 0;
}

} // namespace VeloCore
