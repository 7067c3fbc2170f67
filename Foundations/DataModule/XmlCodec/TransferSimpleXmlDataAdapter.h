#pragma once

#include <string>

#include "DataSet/DataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule {

// The transfer queue kept as one request file per transfer (adapter type 9). Fill reads the request
// file the adapter's connection names into a transfer data set; Update writes every transfer of a data
// set that was added, changed or deleted to (or removes) the file its document path names, whatever
// the adapter's own connection says. The select command (first instance only) and the update command
// (transfer only) carry one option each.
class TransferSimpleXmlDataAdapter : public DataAdapter {
public:
    explicit TransferSimpleXmlDataAdapter(const std::string& path = std::string());
    ~TransferSimpleXmlDataAdapter() override;

    // True when the connection and the four commands were made.
    bool Initialize() override;
    // Emptied first; the transfers of a transfer data set that are Added, Modified or Deleted. False
    // when there is none, or for another kind of data set.
    bool GetChanges(DataSet& dataSet, DataCollection<DataRow*>& rows) override;
    // Each changed transfer through the command of its state, on a connection to its document path,
    // accepted once written. Errors: 4 when nothing changed, 3 for a transfer without document path,
    // the connection's error when its file or folder cannot be reached, 5 for a row in another state;
    // the command's (empty) error when it fails. The first failure stops the update: the transfers
    // written before it stay written and accepted.
    bool Update(DataSet& dataSet) override;
};

// Installs the queue's makers in the adapter factory (with a path and without); programs and tests
// call it at start.
bool RegisterTransferSimpleXmlDataAdapter();

} // namespace Orvane::DataModule::DataAdapterModule::XmlServicesModule
