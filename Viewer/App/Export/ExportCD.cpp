/*
 * Runs an external disc-burning program and interprets its answers. Each request is a separate run
 * of that program with a single argument, and a run counts as successful when it started and ended
 * with an exit code above zero. Replies on standard output are read as XML or as progress lines,
 * while standard error supplies the words shown to the user. The executable's path is read from
 * the configuration in the constructor, and the requests check it before running anything. The
 * failure texts are members that the next request of the same kind clears.
 */
#include "App/Export/ExportCD.h"

#include "App/Export/ExportManager.h"
#include "App/Export/ExportXml.h"
#include "App/Export/PrintManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace VeloCore {
namespace {

// One replacement function shared by all ExportCD objects; while it is empty, SleepFor really
// sleeps. Being a local static, it is created at first use.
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

// The burner is waited for while the toolkit keeps its windows going; what it says on its standard
// error is kept for the user.
Platform::Win32::ProcessResult Run(const wxString& program, const std::string& argument, bool capture,
                                   Platform::Win32::RunOptions options = {}) {
    options.captureOutput = capture;
    options.captureErrors = true;
    // A caller's own waiting function is kept, as Copy needs for its progress. The default keeps
    // pending events going, and does nothing when there is no application object.
    if (!options.whileWaiting)
        options.whileWaiting = [] {
            if (wxTheApp != nullptr)
                wxTheApp->ProcessPendingEvents();
        };
    return Platform::Win32::RunProcess(std::string(program.utf8_str()), {argument}, options);
}

// The burner's words on its standard error: the lines it signs with its name (the programs it runs
// write there too), without the name; every line of a burner that signs none. Each line is a sentence
// of the message the user reads, begun with a capital as the viewer's own ("no disc can be written: ..."
// reads "No disc can be written: ...").
wxString BurnersWords(const Platform::Win32::ProcessResult& result) {
    // Both lists are gathered in one pass, because whether any line is signed is known only at the
    // end. "disc-burner: no disc" followed by "tool: x" gives just "No disc"; without the first
    // line the result is "Tool: x".
    wxString signedWords, words;
    for (wxString line :
         wxSplit(wxString::FromUTF8(result.errorOutput.c_str(), result.errorOutput.size()), '\n')) {
        // StartsWith puts the remainder into line when the prefix matches and leaves line alone
        // otherwise.
        const bool signs = line.StartsWith("disc-burner: ", &line);
        line.Trim().Trim(false);
        // Empty lines have to go before the first character is read below.
        if (line.empty())
            continue;
        line[0] = wxToupper(line[0]);
        words += (words.empty() ? "" : "\n") + line;
        if (signs)
            signedWords += (signedWords.empty() ? "" : "\n") + line;
    }
    return signedWords.empty() ? words : signedWords;
}

} // namespace

ExportCD::Sleep ExportCD::SetSleep(Sleep sleep) {
    // The earlier function is handed back so that a caller can put it in place again afterwards.
    Sleep previous = CurrentSleep();
    CurrentSleep() = std::move(sleep);
    return previous;
}

ExportCD::ExportCD() {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    // Moves the root of the shared configuration object, not just of this class's view of it.
    paths.SetRootPath("Ombrel");
    wxString target;
    // A target that is not an existing file leaves the executable empty, and the requests then
    // fail at IsBurnerPresent.
    if (paths.ReadString("Target", target, false) && wxFileName::FileExists(target))
        m_BurnerExecutable = wxFileName(target).GetFullPath();
}

// The disk is looked at on every call, so a program removed after construction is noticed.
bool ExportCD::IsBurnerPresent() const {
    return !m_BurnerExecutable.empty() && wxFileName::FileExists(m_BurnerExecutable);
}

bool ExportCD::IsAvailable() {
    m_Unavailability.clear();
    if (!IsBurnerPresent())
        return false;
    const Platform::Win32::ProcessResult result = Run(m_BurnerExecutable, "-QueryAvailable", true);
    // Set before the result is judged, so the program's words are there for a failed run too.
    m_Unavailability = BurnersWords(result);
    if (!result.started || result.exitCode <= 0)
        return false;
    // The reply's lines joined without separators.
    std::string reply;
    for (const char c : result.output)
        if (c != '\n' && c != '\r')
            reply += c;
    // An empty reply means available. So does one that cannot be parsed, since ParseStatusReply
    // returns true only for a busy burner.
    return reply.empty() || !ParseStatusReply(reply);
}

bool ExportCD::ListFolder(const wxString& folder, std::vector<wxString>& names) {
    names.clear();
    // Cleared before the presence check, so a missing program gives false with no failure text.
    m_ListingFailure.clear();
    if (!IsBurnerPresent())
        return false;
    const Platform::Win32::ProcessResult result =
        Run(m_BurnerExecutable, "-ListFolder:" + Backslashed(folder).utf8_string(), true);
    if (!result.started || result.exitCode <= 0) {
        // The program's own words come first; the general sentences stand in when it said nothing.
        m_ListingFailure = BurnersWords(result);
        if (m_ListingFailure.empty())
            m_ListingFailure = !result.started ? wxString(wxGetTranslation("The burning program could not be started."))
                                               : wxString::Format(wxGetTranslation("The burning program ended with %d."),
                                                                  result.exitCode);
        return false;
    }
    // Silences the log messages of a failed parse; the failure text below reports it instead.
    wxLogNull quiet;
    wxStringInputStream text(wxString::FromUTF8(result.output.c_str(), result.output.size()));
    wxXmlDocument document;
    if (!document.Load(text, "UTF-8") || document.GetRoot() == nullptr ||
        document.GetRoot()->GetName() != "DiscFolder") {
        m_ListingFailure = wxGetTranslation("The burning program's answer is no listing of the folder.");
        return false;
    }
    for (const wxXmlNode* entry = document.GetRoot()->GetChildren(); entry != nullptr;
         entry = entry->GetNext()) {
        wxString name;
        // Other nodes, and entries without a Name attribute, are passed over without failing the
        // listing.
        if (entry->GetType() == wxXML_ELEMENT_NODE && entry->GetName() == "Entry" &&
            entry->GetAttribute("Name", &name))
            names.push_back(name);
    }
    return true;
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
    // A side effect of the status query: a reply that names a drive changes the export root,
    // whether or not the burner is busy.
    if (root->GetAttribute("DriverLetter", &drive))
        ExportManager::GetInstance().SetExportRoot(drive);
    wxString busy;
    // A missing attribute means not busy. Any value other than exactly "false" counts as busy.
    return root->GetAttribute("IsBuzzy", &busy) && busy != "false";
}

bool ExportCD::ShutDown() {
    if (!IsBurnerPresent())
        return false;
    const Platform::Win32::ProcessResult result = Run(m_BurnerExecutable, "-ShutDown", true);
    if (!result.started || result.exitCode <= 0)
        return false;
    // The pause follows only a successful request; a failed one returns at once.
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
        // The failure text is set only when the copy list names what is missing; otherwise it
        // stays as Copy cleared it.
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
    // The document is turned into bytes first, so the command file is not touched if that step
    // fails.
    std::string bytes;
    return ExportXmlBytes(document, bytes) &&
           Platform::Win32::ReplaceFileContents(std::string(commandFile.utf8_str()), bytes);
}

bool ExportCD::Copy(const wxString& stagingFolder, const std::function<void(int percent)>& progress) {
    m_Failure.clear();
    if (!IsBurnerPresent()) {
        AppManager::GetInstance().Log(1, "ExportCD: Burning application is not availlable");
        return false;
    }
    // The command file has to be complete before the program starts, because the program gets
    // nothing but its path.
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
    // The burner tells the share written in lines "Progress: <n>%" of its output.
    int percent = 0;
    std::string pending;
    Platform::Win32::RunOptions options;
    options.onOutput = [&percent, &pending](const std::string& piece) {
        // Output arrives in pieces that may break anywhere, so they are joined and only finished
        // lines are read: "Progress: 4" and then "2%" with a line end give 42. The number starts
        // after the ten characters of the prefix, and atoi stops at the percent sign.
        pending += piece;
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            if (pending.compare(0, 10, "Progress: ") == 0)
                percent = std::max(percent, std::min(100, std::atoi(pending.c_str() + 10)));
    };
    // Replaces the default of Run, so with a progress function given, pending events are not
    // processed here. Both lambdas refer to local variables, which stay alive until the run has
    // returned.
    options.whileWaiting = [&percent, &progress] {
        if (progress)
            progress(percent);
        else if (wxTheApp != nullptr)
            wxTheApp->ProcessPendingEvents();
    };
    const Platform::Win32::ProcessResult result =
        Run(m_BurnerExecutable, "-CopyFileCommand:" + path, true, options);
    if (result.started && result.exitCode > 0)
        return true;
    const wxString words = BurnersWords(result);
    m_Failure =
        wxGetTranslation("The disc could not be written.") + (words.empty() ? wxString() : "\n\n" + words);
    return false;
}

} // namespace VeloCore
