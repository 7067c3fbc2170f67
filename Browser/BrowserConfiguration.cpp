#include "Browser/BrowserConfiguration.h"

#include "Win32/FileReplace.h"

#include <filesystem>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace Glimmer {
namespace {

// A configuration is a few hundred bytes; a file much larger is no configuration of an export.
constexpr uint64_t MaximumSize = 1 << 20;

bool IsWhiteSpace(const wxXmlNode* node) {
    return node->GetType() == wxXML_TEXT_NODE && wxString(node->GetContent()).Trim(false).empty();
}

// The entry's path against the configuration's folder: absolute, "." and ".." resolved, a trailing
// separator kept.
wxString Resolve(wxString value, const wxString& folder) {
    value.Replace("\\", "/");
    namespace fs = std::filesystem;
    fs::path path(std::string(value.utf8_str()));
    if (!path.is_absolute())
        path = fs::path(std::string(folder.utf8_str())) / path;
    return wxString::FromUTF8(path.lexically_normal().generic_string());
}

} // namespace

wxString BrowserConfiguration::ApplicationCommand() const {
    wxString command = applicationProgram + " " + applicationOptions;
    return command.Trim(true);
}

bool ReadBrowserConfiguration(const std::string& bytes, const wxString& configurationFolder,
                              BrowserConfiguration& configuration) {
    // The parser's complaints about a broken file are not the user's business: the browser just ends.
    const wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxXmlDocument document;
    if (bytes.empty() || !document.Load(stream, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES))
        return false;
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "vantel" || root->GetAttribute("type") != "Glimmer")
        return false;
    // The entries' element comes first: white space may precede it, nothing else.
    const wxXmlNode* entries = root->GetChildren();
    while (entries != nullptr && IsWhiteSpace(entries))
        entries = entries->GetNext();
    if (entries == nullptr || entries->GetType() != wxXML_ELEMENT_NODE || entries->GetName() != "Glimmer")
        return false;

    BrowserConfiguration read;
    for (const wxXmlNode* entry = entries->GetChildren(); entry != nullptr; entry = entry->GetNext()) {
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

bool ReadBrowserConfigurationFile(const wxString& file, BrowserConfiguration& configuration) {
    std::string bytes;
    if (!Platform::Win32::ReadFileContents(std::string(file.utf8_str()), bytes, MaximumSize))
        return false;
    return ReadBrowserConfiguration(bytes, wxFileName(file).GetPath(), configuration);
}

} // namespace Glimmer
