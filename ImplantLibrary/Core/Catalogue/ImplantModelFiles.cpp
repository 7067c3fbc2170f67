#include "Catalogue/ImplantModelFiles.h"

#include "Catalogue/FileEncrypt.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/LibraryFolder.h"
#include "Zip/ZipEntryName.h"

namespace ImplantLibrary {

namespace {

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

// Whether the last component of the name has an extension (a dot after its first character).
bool HasExtension(const std::string& name) {
    std::size_t start = name.size();
    while (start > 0 && !IsSeparator(name[start - 1])) {
        --start;
    }
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && dot > start;
}

// A name of a downloaded template text may only name a file below the folder: neither absolute nor
// holding a ".." component anywhere.
bool StaysInFolder(const std::string& name) {
    if (!Orvane::DataModule::DataAdapterModule::ZipModule::IsSafeZipEntryName(name)) {
        return false;
    }
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !IsSeparator(name[end])) {
            ++end;
        }
        if (name.compare(start, end - start, "..") == 0) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool IsFile(const std::string& path) {
    try {
        return FileUtilsUTF8::Exists(path) && !FileUtilsUTF8::IsDirectory(path);
    } catch (const std::exception&) {
        // A path that is not UTF-8 names no file of the library.
        return false;
    }
}

} // namespace

const char* const ImplantModelFiles::Extension = "impl";

ImplantModelFiles::ImplantModelFiles(const std::string& templateText, const std::string& secondName,
                                     const std::string& libraryFolder)
    : m_TemplateText(secondName.empty() ? templateText : templateText + "," + secondName),
      m_LibraryFolder(libraryFolder.empty() ? DefaultLibraryFolder() : libraryFolder) {
    const std::string templates = FileUtilsUTF8::JoinPath(m_LibraryFolder, "Implant Template");
    m_HeadFolder = FileUtilsUTF8::JoinPath(templates, "Head");
    m_BodyFolder = FileUtilsUTF8::JoinPath(templates, "Body");
}

bool ImplantModelFiles::findFile(const std::string& name, const std::string& folder, std::string& path) {
    const std::string file = HasExtension(name) ? name : name + "." + Extension;
    if (folder.empty() || !StaysInFolder(file)) {
        return false;
    }
    const std::string candidate = folder + "/" + file;
    if (!IsFile(candidate)) {
        return false;
    }
    path = candidate;
    return true;
}

bool ImplantModelFiles::hasOwnFile() const {
    std::string path;
    return findFile(m_TemplateText, m_LibraryFolder, path);
}

bool ImplantModelFiles::splitTemplates(std::string& first, std::string& second) const {
    const std::size_t comma = m_TemplateText.find(',');
    if (comma == std::string::npos) {
        first = m_TemplateText;
        second.clear();
        return true;
    }
    first = m_TemplateText.substr(0, comma);
    const std::size_t next = m_TemplateText.find(',', comma + 1);
    second =
        m_TemplateText.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    return true;
}

bool ImplantModelFiles::findTemplates(std::string& headPath, std::string& bodyPath) const {
    std::string names[2];
    splitTemplates(names[0], names[1]);
    for (const std::string& name : names) {
        if (name.empty()) {
            continue;
        }
        if (!findFile(name, m_BodyFolder, bodyPath) && !findFile(name, m_HeadFolder, headPath)) {
            return false;
        }
    }
    return true;
}

bool ImplantModelFiles::hasTemplates() const {
    std::string head;
    std::string body;
    return findTemplates(head, body);
}

bool ImplantModelFiles::classifyTemplates(std::string& headName, std::string& bodyName) const {
    std::string names[2];
    splitTemplates(names[0], names[1]);
    for (const std::string& name : names) {
        std::string path;
        if (findFile(name, m_HeadFolder, path)) {
            headName = name;
        }
        if (findFile(name, m_BodyFolder, path)) {
            bodyName = name;
        }
    }
    return true;
}

bool ImplantModelFiles::readOwnFile(std::string& text) const {
    std::string path;
    if (!findFile(m_TemplateText, m_LibraryFolder, path)) {
        return false;
    }
    readLibraryFile(path, text);
    return true;
}

bool ImplantModelFiles::readTemplates(std::string& headText, std::string& bodyText) const {
    std::string headPath;
    std::string bodyPath;
    if (!findTemplates(headPath, bodyPath)) {
        return false;
    }
    bool read = true;
    if (!headPath.empty()) {
        read = readLibraryFile(headPath, headText);
    }
    if (read && !bodyPath.empty()) {
        read = readLibraryFile(bodyPath, bodyText);
    }
    return read;
}

void ImplantModelFiles::readModel(std::string& first, std::string& second) const {
    if (!readOwnFile(first)) {
        readTemplates(first, second);
    }
}

} // namespace ImplantLibrary
