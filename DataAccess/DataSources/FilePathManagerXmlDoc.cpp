/*
 * Builds an empty table document in two steps, root first, then its single child element with
 * version and fresh UID.
 */
#include "DataSources/FilePathManagerXmlDoc.h"

#include "DataSources/XmlDocumentKind.h"
#include "DataTypes/UIDGenerator.h"

namespace IOWrapper {

bool FilePathManagerXmlDoc::CreateNew() {
    if (!Create(Vantel::FilesManagerKind, m_Name, m_Version))
        return false;
    // GetFilesManagerNode looks this element up by the same name, so both must change together.
    pugi::xml_node manager = GetRoot().append_child("FilesManager");
    if (!manager)
        return false;
    manager.append_attribute("Version") = "1.0";
    manager.append_attribute("Uid") = Orvane::DataModule::UIDGenerator::NewUID(1).c_str();
    return true;
}

} // namespace IOWrapper
