#pragma once

#include "DataSet/DataRow.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/StringDataType.h"
#include "DataTypes/TransferStatus.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"

namespace Orvane::DataModule {

// One sending job: one instance, or every instance of one series, to one destination, with the
// state of the job and the outcome of its last attempt. The transfer data set links it to what
// it sends and where.
class TransferDataRow : public DataRow {
public:
    // A new job: its own identifier, New, submitted now.
    TransferDataRow();
    ~TransferDataRow() override;
    // Every value with its flags; a null identifier of the source leaves the target's own.
    TransferDataRow& operator=(const TransferDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // Sets the status, keeping the code text last read. New submits the job again: the outcome
    // of the last attempt is forgotten and the submission time is now; the item count stays.
    void SetStatus(TransferStatus::Enum status);

    // Null, it reads the identifier generated when the row was made.
    UIDDataType Guid;
    WStringDataType UserID;
    WStringDataType HostName;
    // Null, it reads New.
    CodedStringDataType<TransferStatus::Enum> Status;
    // The error code and text of the last attempt.
    NumberDataType<int> Code;
    WStringDataType Message;
    DateTimeDataType SubmissionDate;
    DateTimeDataType LastAttemptDate;
    WStringDataType Description;
    // The request document the job was read from; never written into it.
    StringDataType DocumentPath;
    // Items of the job, and how many of them ended with success, a warning or an error.
    NumberDataType<int> Count;
    NumberDataType<int> Success;
    NumberDataType<int> Warning;
    NumberDataType<int> Error;
};

} // namespace Orvane::DataModule
