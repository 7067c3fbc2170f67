#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataSet/DataAdapterError.h"
#include "DataSet/DataAdapterType.h"
#include "DataSet/DataCollection.h"
#include "DataSet/DataCommandKind.h"
#include "DataSet/DataFilter.h"
#include "DataSet/DataRowState.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/TransferSyntax.h"

namespace Orvane::DataModule {
class DataRow;
class DataSet;
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

class DataCommand;
class DataConnection;
class DataElementVisitor;

// The one interface through which every store moves rows into and out of data sets: DICOM files
// and DICOMDIRs, image files, the XML lists and queues, zip packages, the patient database and the
// DICOM network services. Each store is a subclass; the factory (DataAdapterFactory) makes them.
//
// Stores that fit the command pattern own one connection and up to four commands (select,
// insert, update, delete) and keep the command-based Fill and Update of this class; the others
// override Fill and write through their own write operations or Update. Every operation answers
// success and never throws; a Fill or Update leaves the reason of a failure in the error.
//
// Several operations are known under two names, the stores and their callers having grown up with
// different ones. Each such operation is one virtual function, the one a store overrides; the other
// name is a plain function of this class that forwards to it:
//   LoadCustomData  <- FillCustomData
//   WriteInstance (row, path, transfer syntax, attributes to remove)  <- RewriteInstance
//   WriteImage (row, transfer syntax, flag)  <- WriteInstance (row, transfer syntax, unused)
//   WriteImages (rows)  <- WriteImages (instance rows)
// A store that overrides a WriteInstance or WriteImages form hides the other form of that name in
// its own scope; `using DataAdapter::WriteInstance;` (or WriteImages) brings it back.
class DataAdapter {
public:
    DataAdapter();
    DataAdapter(const DataAdapter&) = delete;
    DataAdapter& operator=(const DataAdapter&) = delete;
    // Deletes the connection, then the select, insert, update and delete commands.
    virtual ~DataAdapter();

    // Whether the adapter can work (its back end is there, its parts were made). True here.
    virtual bool Initialize();

    // The owned command of that kind; for another kind, or one the adapter does not own, a shared
    // do-nothing command (one per form). Never null. Fill and Update use the second form.
    virtual DataCommand* GetCommand(const DataCommandKind::Enum& kind) const;
    virtual DataCommand* GetCommand(const DataCommandKind::Enum& kind);
    // The owned connection; without one, a shared connection that is never valid (one per form).
    virtual DataConnection* GetConnection() const;
    virtual DataConnection* GetConnection();

    // Reads the store into the data set and lists the instance rows read. The five options are
    // the store's own (for DICOM files: the read flags, the first frame, the two decoder options
    // and the SOP class to build, 0 for the file's own). False here.
    virtual bool Fill(DataSet& dataSet, DataCollection<InstanceDataRow*>& instances, const int32_t* readFlags,
                      const int32_t* frameIndex, const int32_t* decoderOption1, const int32_t* decoderOption2,
                      const SOPClass::Enum* sopClass);
    // Here the command-based fill: the select command over the connection opened for reading,
    // with the data set's filling flag held up meanwhile. Error 8 without a valid connection.
    virtual bool Fill(DataSet& dataSet);
    // Loads the custom-data item stored under the key (every item for an empty key) into the
    // instance row's custom data. False here.
    virtual bool LoadCustomData(InstanceDataRow* row, const std::string& key);
    // Lists the rows an update has to write. Here: empties the collection and answers false.
    virtual bool GetChanges(DataSet& dataSet, DataCollection<DataRow*>& rows);
    // Writes one row as a document of its own (the implant library). False here.
    virtual bool WriteRow(DataRow* row);
    // Writes the directory of the adapter's folder (DICOMDIR; option 4: no application profile).
    // False here.
    virtual bool WriteDirectory(const int32_t* option);
    // Writes the instance with its series, equipment, study and patient to the given path (zip
    // package, patient database), or rewrites the given source file with the rows' values into
    // the adapter's file in the transfer syntax (null or 0: the source's), leaving out the listed
    // attributes (DICOM files). False here.
    virtual bool WriteInstance(InstanceDataRow* row, const std::string& path,
                               const TransferSyntax::Enum* transferSyntax,
                               const std::vector<int32_t>* attributesToRemove);
    // Writes the instance as a new file at the adapter's path, its pixel data in the transfer
    // syntax. False here.
    virtual bool WriteImage(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax, int32_t flag);
    // Writes every image row of the collection; rows of other kinds are passed over. False here.
    virtual bool WriteImages(DataCollection<DataRow*>& rows);
    // Here the command-based update: the rows of GetChanges, each through the command of its
    // state over the connection opened for writing, each accepted after its command succeeded.
    // Error 3 without a valid connection, 4 when GetChanges fails, 5 for a row in another state.
    virtual bool Update(DataSet& dataSet);
    // Hands every element of the store to the visitor until it answers false. False here.
    virtual bool ForEachElement(DataElementVisitor& visitor);

    // The second names (see above).
    bool FillCustomData(InstanceDataRow* row, const std::string& key) { return LoadCustomData(row, key); }
    bool RewriteInstance(InstanceDataRow* row, const std::string& sourceFile,
                         const TransferSyntax::Enum* transferSyntax,
                         const std::vector<int32_t>* attributesToRemove) {
        return WriteInstance(row, sourceFile, transferSyntax, attributesToRemove);
    }
    bool WriteInstance(InstanceDataRow* row, const TransferSyntax::Enum* transferSyntax, int32_t unused) {
        return WriteImage(row, transferSyntax, unused);
    }
    bool WriteImages(DataCollection<InstanceDataRow*>& instances);

    // -1 until the factory has initialised the adapter.
    DataAdapterType::Enum GetAdapterType() const;
    const DataAdapterError& GetError() const;
    DataAdapterError& GetError();
    bool HasError() const;
    // Which selection of the filter a filling store applies; 0 (everything) at first.
    int32_t GetFilterMode() const;
    void SetFilterMode(int32_t mode);
    const DataFilter& GetFilter() const;
    DataFilter& GetFilter();

protected:
    // A store that follows the command pattern makes its connection and commands in its
    // constructor and hands them over here; the adapter deletes them.
    void SetConnection(std::unique_ptr<DataConnection> connection);
    // False (and the command deleted) for a kind other than select, insert, update or delete.
    bool SetCommand(DataCommandKind::Enum kind, std::unique_ptr<DataCommand> command);
    DataConnection* GetOwnedConnection() const;
    DataCommand* GetOwnedCommand(DataCommandKind::Enum kind) const;

private:
    friend class DataAdapterFactory;
    void SetAdapterType(DataAdapterType::Enum type);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// The command an update runs for a row in that state: insert for Added, update for Modified, delete for
// Deleted; None for any other state.
DataCommandKind::Enum GetUpdateCommandKind(DataRowState::Enum state);

} // namespace Orvane::DataModule::DataAdapterModule
