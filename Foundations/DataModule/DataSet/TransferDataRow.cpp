/*
 * Creates, resets and copies a sending job, and moves it from one status to another. A new row is
 * ready to be queued, with its identifier, status and submission time already set. SetStatus also
 * serves to submit an old job again.
 */
#include "DataSet/TransferDataRow.h"

#include <string>

namespace Orvane::DataModule {

TransferDataRow::TransferDataRow() : Guid(UIDGenerator::Transfer, std::string()) {
    SetRowType(DataRowType::Transfer);
    // Fixes the identifier at construction, where study and series rows leave theirs to the first
    // read.
    Guid.UseDefault();
    Status.SetValue(TransferStatus::New);
    SubmissionDate.SetValue(date_time::Now());
}

TransferDataRow::~TransferDataRow() {
    TransferDataRow::Clear(false);
}

void TransferDataRow::Clear(bool releaseCustomData) {
    Guid.SetNull();
    UserID.SetNull();
    HostName.SetNull();
    Status.SetNull();
    Code.SetNull();
    Message.SetNull();
    SubmissionDate.SetNull();
    LastAttemptDate.SetNull();
    Description.SetNull();
    DocumentPath.SetNull();
    Count.SetNull();
    Success.SetNull();
    Warning.SetNull();
    Error.SetNull();
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

TransferDataRow& TransferDataRow::operator=(const TransferDataRow& other) {
    if (this == &other) {
        return *this;
    }
    TransferDataRow::Clear(false);
    DataRow::operator=(other);
    Guid = other.Guid;
    UserID = other.UserID;
    HostName = other.HostName;
    Status = other.Status;
    Code = other.Code;
    Message = other.Message;
    SubmissionDate = other.SubmissionDate;
    LastAttemptDate = other.LastAttemptDate;
    Description = other.Description;
    DocumentPath = other.DocumentPath;
    Count = other.Count;
    Success = other.Success;
    Warning = other.Warning;
    Error = other.Error;
    return *this;
}

void TransferDataRow::SetStatus(TransferStatus::Enum status) {
    Status.SetValue(status);
    // Only New touches other fields. A job with Count 5, Success 3 and Error 2 that is set to New
    // keeps Count 5, while Success and Error become null.
    if (status == TransferStatus::New) {
        Code.SetNull();
        Message.SetNull();
        LastAttemptDate.SetNull();
        Success.SetNull();
        Warning.SetNull();
        Error.SetNull();
        SubmissionDate.SetValue(date_time::Now());
    }
}

} // namespace Orvane::DataModule
