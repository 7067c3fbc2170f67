#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DataSet/DataAdapter.h"
#include "XmlCodec/IXmlElement.h"
#include "XmlCodec/XmlListKind.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

class XmlFileDataConnection;
class XmlListSelectDataCommand;

// An adapter over one list document of the suite's XML family: a connection naming the file and a
// select command. Fill is the command-based fill: the data set holds what the file holds. Update
// writes the whole data set as a new document in place of the file (the declaration, the type's
// comment, the root with the list's type and version, the list element with one element per row);
// row states are neither read nor changed. A failed Update leaves the file as it was.
class XmlListDataAdapter : public DataAdapter {
public:
    ~XmlListDataAdapter() override;

    // True when the connection and the select command were made.
    bool Initialize() override;
    // Error 3 when the connection has no path; the connection's error when its folder cannot be
    // written; false without a code for a data set of another kind, a row that cannot be written and a
    // failed save.
    bool Update(DataSet& dataSet) override;

protected:
    XmlListDataAdapter(std::unique_ptr<XmlFileDataConnection> connection,
                       std::unique_ptr<XmlListSelectDataCommand> command, const XmlListKind& list);

    // Every row of the data set written into the list element.
    virtual bool WriteRows(DataSet& dataSet, IXmlElement& list) = 0;

    // WriteRows through the data set's list of rows and the row writer of its class.
    template <typename SetT, typename RowT>
    static bool WriteEachRow(DataSet& dataSet, IXmlElement& list,
                             bool (SetT::*rows)(DataCollection<RowT*>&) const,
                             bool (*write)(const RowT&, IXmlElement&)) {
        DataCollection<RowT*> collection;
        if (!(static_cast<SetT&>(dataSet).*rows)(collection)) {
            return false;
        }
        for (const RowT* row : collection) {
            if (!write(*row, list)) {
                return false;
            }
        }
        return true;
    }

private:
    XmlListKind m_List;
};

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
