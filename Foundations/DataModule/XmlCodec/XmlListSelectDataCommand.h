#pragma once

#include <cstdint>

#include "DataSet/DataCommand.h"
#include "XmlCodec/IXmlElement.h"
#include "XmlCodec/XmlListKind.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The select command of a list document of the suite's XML family (the DICOM servers, the file
// repositories): it fills the data set handed to it from the file its XmlFileDataConnection names. The
// data set is emptied first; then the document must be of the list's type and hold the list element,
// exactly so named, as the root's first child element; each element inside the list becomes a row (text
// and comments make none). The command sets no error of its own.
class XmlListSelectDataCommand : public DataCommand {
public:
    XmlListSelectDataCommand(DataAdapterType::Enum adapterType, const XmlListKind& list);
    ~XmlListSelectDataCommand() override;

    // A data set of the list's kind is set.
    bool IsValid() const override;

protected:
    bool ExecuteSelect(DataConnection* connection, const std::string& first,
                       const std::string& second) override;

    // One row of the data set's kind made, read from the element and added; false when it cannot be.
    virtual bool ReadRow(DataSet& dataSet, IXmlElement& element) = 0;

    // ReadRow through the data set's maker and adder of rows and the row reader of its class.
    template <typename SetT, typename RowT>
    static bool ReadRowInto(DataSet& dataSet, IXmlElement& element, RowT* (SetT::*newRow)(),
                            bool (*read)(IXmlElement&, RowT&), bool (SetT::*add)(RowT*)) {
        auto& list = static_cast<SetT&>(dataSet);
        RowT* row = (list.*newRow)();
        return row != nullptr && read(element, *row) && (list.*add)(row);
    }

private:
    XmlListKind m_List;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
