#pragma once

#include <cstdint>

#include "DataSet/DataCommand.h"
#include "DataSet/DataSetType.h"
#include "XmlCodec/IXmlElement.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The select command of a list document of the suite's XML family (the DICOM servers, the file
// repositories): it fills the data set handed to it from the file its XmlFileDataConnection names. The
// data set is emptied first; then the document must be of the list's type and hold the list element,
// exactly so named, as the root's first child element; each element inside the list becomes a row (text
// and comments make none). The command sets no error of its own.
class XmlListSelectDataCommand : public DataCommand {
public:
    XmlListSelectDataCommand(DataAdapterType::Enum adapterType, DataSetType::Enum dataSetType,
                             int32_t documentType, int32_t listElement);
    ~XmlListSelectDataCommand() override;

    // A data set of the list's kind is set.
    bool IsValid() const override;

protected:
    bool ExecuteSelect(DataConnection* connection, const std::string& first,
                       const std::string& second) override;

    // One row of the data set's kind made, read from the element and added; false when it cannot be.
    virtual bool ReadRow(DataSet& dataSet, IXmlElement& element) = 0;

private:
    DataSetType::Enum m_DataSetType;
    int32_t m_DocumentType;
    int32_t m_ListElement;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
