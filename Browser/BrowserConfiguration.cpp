/*
 * Turns the XML bytes of an export's configuration into absolute paths and a start command. The
 * file variant loads at most 1 MiB and hands the bytes, with the file's own folder, to the parser.
 * That checks root, type and first child in turn, then resolves each entry's path against the
 * folder. Results gather in a local value and reach the caller only on success.
 */
#include "Browser/BrowserConfiguration.h"

#include "Win32/FileReplace.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace Glimmer {
namespace {

// A configuration is a few hundred bytes; a file much larger is no configuration of an export.
constexpr uint64_t MaximumSize = 1 << 20;

// Trimming from the left alone is enough: text made up of blanks and line breaks becomes empty,
// any other keeps at least one character.
bool IsWhiteSpace(const wxXmlNode* node) {
    return node->GetType() == wxXML_TEXT_NODE && wxString(node->GetContent()).Trim(false).empty();
}

// The entry's path against the configuration's folder: absolute, "." and ".." resolved, a trailing
// separator kept.
wxString Resolve(wxString value, const wxString& folder) {
    // Must precede the path's construction, since a backslash is an ordinary file name character
    // here. With the folder "/media/export", "..\Data\" becomes "/media/export/../Data/" and then
    // "/media/Data/".
    value.Replace("\\", "/");
    namespace fs = std::filesystem;
    fs::path path(std::string(value.utf8_str()));
    if (!path.is_absolute())
        path = fs::path(std::string(folder.utf8_str())) / path;
    return wxString::FromUTF8(path.lexically_normal().generic_string());
}

} // namespace

wxString BrowserConfiguration::ApplicationCommand() const {
    // With empty options the joining blank is left at the end, so "/m/view " is trimmed to
    // "/m/view".
    wxString command = applicationProgram + " " + applicationOptions;
    return command.Trim(true);
}

bool ReadBrowserConfiguration(const std::string& bytes, const wxString& configurationFolder,
                              BrowserConfiguration& configuration, wxString* problem) {
    // Returns false itself, so that each check can report and leave in one statement.
    const auto refuse = [problem](const wxString& what) {
        if (problem != nullptr)
            *problem = what;
        return false;
    };
    // The parser's complaints about a broken file are not the user's business: the browser just ends.
    const wxLogNull quiet;
    // The stream reads the caller's bytes in place, without a copy.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument document;
    if (bytes.empty())
        return refuse("the file is empty");
    // White space arrives as text nodes of its own with this flag, which is why the search for the
    // first child skips them.
    if (!document.Load(stream, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES))
        return refuse("the file is no well-formed XML document");
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "vantel")
        return refuse(root == nullptr ? wxString("the document has no root element")
                                      : "its root element is \"" + root->GetName() + "\", not \"vantel\"");
    if (root->GetAttribute("type") != "Glimmer")
        return refuse(root->HasAttribute("type")
                          ? "the type of its root is \"" + root->GetAttribute("type") + "\", not \"Glimmer\""
                          : wxString("its root has no type \"Glimmer\""));
    // The entries' element comes first: white space may precede it, nothing else.
    const wxXmlNode* entries = root->GetChildren();
    // A comment or other text before the element stops this loop and is refused below.
    while (entries != nullptr && IsWhiteSpace(entries))
        entries = entries->GetNext();
    if (entries == nullptr || entries->GetType() != wxXML_ELEMENT_NODE || entries->GetName() != "Glimmer")
        return refuse("the first child of its root is not the element \"Glimmer\"");

    // Starting from an empty value keeps paths of an earlier read out of the caller's
    // configuration when entries are missing.
    BrowserConfiguration read;
    for (const wxXmlNode* entry = entries->GetChildren(); entry != nullptr; entry = entry->GetNext()) {
        // White space and comments between the entries are passed over; elements of an unknown
        // name match no branch below.
        if (entry->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString path = Resolve(entry->GetAttribute("FilePath"), configurationFolder);
        const wxString name = entry->GetName();
        if (name == "Application") {
            read.applicationProgram = path;
            read.applicationOptions = entry->GetAttribute("Options");
        } else if (name == "Data") {
            read.dataFolder = path;
        } else if (name == "Documents") {
            read.documentsFolder = path;
        } else if (name == "Setup") {
            read.setupProgram = path;
        }
    }
    configuration = read;
    return true;
}

bool ReadBrowserConfigurationFile(const wxString& file, BrowserConfiguration& configuration, wxString* problem) {
    std::string bytes;
    const std::string path(file.utf8_str());
    if (!Platform::Win32::ReadFileContents(path, bytes, MaximumSize)) {
        // Saved at once, because the stat calls below may overwrite errno.
        const int reason = errno;
        if (problem != nullptr) {
            struct stat status {};
            // The file is looked at again only to choose the message; the result is false whatever
            // stat finds.
            if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
                *problem = "it is a folder, not a file";
            else if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                     static_cast<uint64_t>(status.st_size) > MaximumSize)
                *problem = "the file is larger than a configuration of an export (1 MiB)";
            else
                *problem = wxString::FromUTF8(std::strerror(reason != 0 ? reason : EIO));
        }
        return false;
    }
    return ReadBrowserConfiguration(bytes, wxFileName(file).GetPath(), configuration, problem);
}

} // namespace Glimmer
