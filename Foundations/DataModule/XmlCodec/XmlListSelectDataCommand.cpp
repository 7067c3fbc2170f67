/*
 * Runs the select as a row of checks, each ending it with false, and then one pass over the list's
 * children. The connection and the data set are checked before anything changes; the remaining
 * checks run on an already emptied data set. Making the rows is left to ReadRow of the derived
 * class.
 */
#include "XmlCodec/XmlListSelectDataCommand.h"

#include "DataSet/DataSet.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlFileDataConnection.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

XmlListSelectDataCommand::XmlListSelectDataCommand(DataAdapterType::Enum adapterType, const XmlListKind& list)
    : DataCommand(adapterType, DataCommandKind::Select), m_List(list) {}

XmlListSelectDataCommand::~XmlListSelectDataCommand() = default;

bool XmlListSelectDataCommand::IsValid() const {
    return GetDataSet() != nullptr && GetDataSet()->GetDataSetType() == m_List.dataSetType;
}

bool XmlListSelectDataCommand::ExecuteSelect(DataConnection* connection, const std::string&,
                                             const std::string&) {
    // The cast gives null for a null connection as well as for one of another kind, so the test
    // below covers both, and the data set then keeps its rows.
    auto* file = dynamic_cast<XmlFileDataConnection*>(connection);
    if (!IsValid() || file == nullptr) {
        return false;
    }
    DataSet& dataSet = *GetDataSet();
    dataSet.Clear();
    // The list is read whole, with no filtering, so a command carrying any parameter is refused.
    if (!GetParameters().empty() || !GetValueParameters().empty()) {
        return false;
    }
    VantelTiXmlDocument document(file->GetPath());
    if (document.RootElement() == nullptr || ReadXmlDocumentType(document) != m_List.documentType) {
        return false;
    }
    TiXmlElement* listNode = document.RootElement()->FirstChildElement();
    if (listNode == nullptr || listNode->ValueStr() != GetXmlElementName(m_List.listElement)) {
        return false;
    }
    VantelTiXmlElement list(listNode);
    for (IXmlElement* child = list.IterateChildren(nullptr); child != nullptr;
         child = list.IterateChildren(child)) {
        // The first element that makes no row ends the pass; rows added before it stay in the data
        // set.
        if (child->IsElement() && !ReadRow(dataSet, *child)) {
            return false;
        }
    }
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
