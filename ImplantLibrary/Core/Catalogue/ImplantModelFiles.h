#pragma once

#include <string>

namespace ImplantLibrary {

// Where the mesh of an implant model lies. The description's template text names library files of the
// implant library folder: one name (the model's own file, in the folder) or two names separated by a
// comma (a head and a body template, in either order, from "Implant Template/Head" and "Implant
// Template/Body"). A name without an extension is looked for with ".impl". Template texts come with
// the libraries downloaded: a name that is absolute or holds ".." is never looked for. A value object;
// texts and paths are UTF-8.
class ImplantModelFiles {
public:
    static const char* const Extension;

    // A second name that is not empty joins the template text after a comma. An empty folder is the
    // manager's default library folder (DefaultLibraryFolder), empty too when that is not configured.
    explicit ImplantModelFiles(const std::string& templateText, const std::string& secondName = std::string(),
                               const std::string& libraryFolder = std::string());

    const std::string& templateText() const { return m_TemplateText; }
    const std::string& libraryFolder() const { return m_LibraryFolder; }
    const std::string& headFolder() const { return m_HeadFolder; }
    const std::string& bodyFolder() const { return m_BodyFolder; }

    // The path of the name (with ".impl" when it has no extension) in the folder, when a file is there.
    static bool findFile(const std::string& name, const std::string& folder, std::string& path);
    bool hasOwnFile() const;
    // The text before the first comma and the text after it up to the next; without a comma the whole
    // text and an empty second. Always true.
    bool splitTemplates(std::string& first, std::string& second) const;
    // Each name that is not empty found in the body folder (its path the body path), else in the head
    // folder (the head path); false as soon as one is in neither. An empty name counts as found.
    bool findTemplates(std::string& headPath, std::string& bodyPath) const;
    bool hasTemplates() const;
    // The names sorted by the folder they are found in; the second name, looked at last, wins.
    bool classifyTemplates(std::string& headName, std::string& bodyName) const;
    // Whether the own file was found; its text read as a library file.
    bool readOwnFile(std::string& text) const;
    // The head template's text, then the body template's, each read when its path is not empty; the
    // result of the last read (true when nothing needed reading), false when the templates are not found.
    bool readTemplates(std::string& headText, std::string& bodyText) const;
    // The own file's text into the first; without an own file the head and body templates' texts.
    void readModel(std::string& first, std::string& second) const;

private:
    std::string m_TemplateText;
    std::string m_LibraryFolder;
    std::string m_HeadFolder;
    std::string m_BodyFolder;
};

} // namespace ImplantLibrary
