#pragma once

#include <string>

namespace ImplantLibrary {

// The copy of a manufacturer library's folder tree (the library's folder in the installation source)
// into the library folder, under the library's name: every file and sub-folder, hidden ones included,
// each folder made before its files are copied, existing files replaced. Links are not followed: the
// source is outside media. A file that cannot be copied ("Cannot copy file") or a folder that cannot
// be made ("Cannot create directory") is logged and the copy goes on.
class StandaloneTraverser {
public:
    StandaloneTraverser(const std::string& sourceRoot, const std::string& targetFolder, const std::string& name);
    virtual ~StandaloneTraverser() = default;

    // Walks the source root; false when it cannot be read.
    bool Traverse();
    // The destination of a source path below the root.
    std::string Destination(const std::string& sourcePath) const;
    virtual void OnFile(const std::string& sourcePath);
    virtual void OnFolder(const std::string& sourcePath);

private:
    std::string m_SourceRoot;
    std::string m_TargetFolder;
    std::string m_Name;
};

} // namespace ImplantLibrary
