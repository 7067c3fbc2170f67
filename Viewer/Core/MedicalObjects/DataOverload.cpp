/*
 * Looks up names by section in a table read from an XML file in the program's folder. The table is
 * one static shared by all objects: the constructor fills it while it is empty, and GetSection
 * answers from it, both under the same lock. ReadFile takes no lock of its own and works on the
 * table its caller passes.
 */
#include "Core/MedicalObjects/DataOverload.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/SpecialFolders.h"

#include "Win32/FileReplace.h"
#include "XmlCodec/XmlNesting.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <mutex>

namespace {

constexpr const char* FileName = "AppDataDefs.xml";
// 16 shifted left by 20 bits is 16777216 bytes, or 16 MiB.
constexpr uint64_t MaxFileSize = 16u << 20;

std::mutex& TableLock() {
    static std::mutex lock;
    return lock;
}

DataOverload::Sections& SectionTable() {
    static DataOverload::Sections table;
    return table;
}

} // namespace

DataOverload::DataOverload() {
    std::lock_guard<std::mutex> guard(TableLock());
    Sections& table = SectionTable();
    // A read that failed left the table empty, so the next object constructed tries the file
    // again.
    if (!table.empty()) {
        return;
    }
    ReadFile(FileUtilsUTF8::JoinPath(FileUtilsUTF8::GetProgramFolder(), FileName), table);
}

DataOverload::~DataOverload() = default;

// Returns a copy, which the caller can use after the lock is released; an unknown name gives an
// empty section.
DataOverload::Section DataOverload::GetSection(const wxString& name) const {
    std::lock_guard<std::mutex> guard(TableLock());
    const Sections& table = SectionTable();
    const auto section = table.find(name);
    return section != table.end() ? section->second : Section();
}

bool DataOverload::ReadFile(const std::string& path, Sections& sections) {
    namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;
    // A file of names is small; one that is huge or nested deeper than the XML codec takes is refused
    // before the toolkit's reader builds (and later frees, recursively) a tree of it.
    std::string text;
    if (!Platform::Win32::ReadFileContents(path, text, MaxFileSize) || !Codec::IsNestingAcceptable(text)) {
        return false;
    }
    wxMemoryInputStream stream(text.data(), text.size());
    wxXmlDocument document;
    if (!document.Load(stream, "UTF-8")) {
        return false;
    }
    const wxXmlNode* root = document.GetRoot();
    if (root == nullptr || root->GetName() != "AppData" || root->GetAttribute("name") != "Velo" ||
        root->GetAttribute("version", "0.0.0.0") != "1.0.0.0") {
        return false;
    }
    Sections read;
    for (const wxXmlNode* child = root->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE) {
            continue;
        }
        Section entries;
        for (const wxXmlNode* entry = child->GetChildren(); entry != nullptr; entry = entry->GetNext()) {
            if (entry->GetType() == wxXML_ELEMENT_NODE) {
                // The value attribute is the key and the element's own name the result.
                entries.emplace(entry->GetAttribute("value", wxString()), entry->GetName());
            }
        }
        read.emplace(child->GetName(), std::move(entries));
    }
    // Merged only once the whole document has been read, so a refused file leaves the caller's
    // table untouched.
    sections.insert(read.begin(), read.end());
    return true;
}
