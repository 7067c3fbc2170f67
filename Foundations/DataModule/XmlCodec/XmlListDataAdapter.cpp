#include "XmlCodec/XmlListDataAdapter.h"

#include "DataSet/DataSet.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "XmlCodec/VantelTiXmlElement.h"
#include "XmlCodec/XmlElementId.h"
#include "XmlCodec/XmlFileDataConnection.h"
#include "XmlCodec/XmlListSelectDataCommand.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

XmlListDataAdapter::XmlListDataAdapter(std::unique_ptr<XmlFileDataConnection> connection,
                                       std::unique_ptr<XmlListSelectDataCommand> command,
                                       const XmlListKind& list)
    : m_List(list) {
    if (connection) {
        connection->GetError().Reset();
    }
    SetConnection(std::move(connection));
    SetCommand(DataCommandKind::Select, std::move(command));
}

XmlListDataAdapter::~XmlListDataAdapter() = default;

bool XmlListDataAdapter::Initialize() {
    return GetOwnedConnection() != nullptr && GetOwnedCommand(DataCommandKind::Select) != nullptr;
}

bool XmlListDataAdapter::Update(DataSet& dataSet) {
    VantelTiXmlDocument document(m_List.documentType);
    DataAdapterError& error = GetError();
    error.Reset();
    auto* connection = dynamic_cast<XmlFileDataConnection*>(GetOwnedConnection());
    if (dataSet.GetDataSetType() != m_List.dataSetType || connection == nullptr || !Initialize()) {
        return false;
    }
    if (!connection->IsValid()) {
        error.Set(DataAdapterErrorCode::UpdateConnectionNotInitialized, 0, std::string());
        return false;
    }
    if (!connection->Open(false)) {
        error.CopyFrom(connection->GetError());
        return false;
    }
    VantelTiXmlElement root(document.RootElement());
    IXmlElement* list = root.CreateElement(GetXmlElementName(m_List.listElement));
    if (root.GetNode() == nullptr || list == nullptr || !WriteRows(dataSet, *list)) {
        return false;
    }
    root.AddElement(list);
    return document.SaveFile(connection->GetPath());
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
