/*
 * Tests a transfer queue kept as linked in-memory tables, where a job hangs below a destination
 * and below either an instance or a series. The fixture fixes the clock and offers helpers that
 * put a patient tree and servers into one set; the tests then add jobs and check links, counts,
 * row states and events. Rows come from the set's New... calls and join a table only through a
 * later Add... call, so parents must be added before the rows below them. Whole requests are
 * tested on sets of their own, because they carry fixed identifiers.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "DataSet/DataRelation.h"
#include "DataSet/DataTable.h"
#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"
#include "DataSet/LoosyTransferDataSetComparer.h"
#include "DataSet/TransferDataSet.h"
#include "DataTypes/UIDGenerator.h"
#include "Win32/LocalTime.h"

using namespace Orvane::DataModule;

namespace {

constexpr SOPClass::Enum kCT = SOPClass::CTImageStorage;
constexpr std::time_t kSubmitted = 1419243330; // 2014-12-22 10:15:30 UTC
// One hour later (1419246930), so that a renewed submission date cannot be confused with the first
// one.
constexpr std::time_t kResubmitted = kSubmitted + 3600;

// Expected dates take the same local-time conversion as the platform layer offers, so the
// comparisons do not depend on the time zone of the machine.
date_time LocalTimeOf(std::time_t t) {
    std::tm local{};
    Platform::Win32::ToLocalTime(t, local);
    return date_time(local);
}

// A transfer queue with a fixed clock and the patient data its jobs refer to.
class TransferQueue : public ::testing::Test {
protected:
    // Runs before the test body, so rows made there without a further SetClock carry kSubmitted.
    void SetUp() override { SetClock(kSubmitted); }
    // The time source is not part of the fixture object and would outlive it. Putting an empty one
    // in its place keeps the fixed time out of later tests.
    void TearDown() override { Platform::Win32::SetTimeSource({}); }

    static void SetClock(std::time_t now) {
        // The time is captured by value, since the function is called long after SetClock has
        // returned.
        Platform::Win32::SetTimeSource([now] { return now; });
    }

    // Builds the chain from the top down, because a study needs its patient and a series its study
    // in the set. The patient is P-1 on each call, so the tests call this once per empty set.
    SeriesDataRow* AddedSeries() {
        PatientDataRow* patient = m_Set.NewPatientRow();
        patient->m_PatientID.SetValue("P-1");
        StudyDataRow* study = m_Set.NewStudyRow();
        SeriesDataRow* series = m_Set.NewSeriesRow(kCT);
        // EXPECT is used in these helpers because the early return of ASSERT compiles only in
        // functions returning void.
        EXPECT_TRUE(m_Set.AddPatient(patient));
        EXPECT_TRUE(m_Set.AddStudy(patient, study));
        EXPECT_TRUE(m_Set.AddSeries(study, series));
        return series;
    }
    InstanceDataRow* AddedInstance(SeriesDataRow* series) {
        InstanceDataRow* instance = m_Set.NewInstanceRow(kCT);
        EXPECT_TRUE(m_Set.AddInstance(series, instance));
        return instance;
    }
    // The true asks for the check against destinations already present. Two servers from this
    // helper still both get in, since each new row has an identifier of its own.
    DestinationDataRow* AddedServer() {
        DestinationDataRow* server = m_Set.NewDestinationRow(DestinationType::DicomServer);
        EXPECT_TRUE(m_Set.AddDestination(server, true));
        return server;
    }
    // Sets the field directly and not through SetStatus, which for New would also reset the
    // outcome fields and the submission date. The row is made by the set but is in no table until
    // a test adds it.
    TransferDataRow* Job(TransferStatus::Enum status) {
        TransferDataRow* transfer = m_Set.NewTransferRow();
        transfer->Status.SetValue(status);
        return transfer;
    }

    // GoogleTest makes a new fixture object for each test, so each one starts with an empty set.
    TransferDataSet m_Set;
};

} // namespace

TEST_F(TransferQueue, NewQueueHoldsPatientTablesDestinationsAndTransfers) {
    EXPECT_TRUE(m_Set.IsInitialized());
    EXPECT_EQ(m_Set.GetDataSetType(), DataSetType::Transfer);
    // Collected into a sorted set, so the order of the tables is not part of what is checked.
    std::set<std::string> names;
    for (const DataTable* table : m_Set.GetTables()) {
        names.insert(table->GetName());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Patients", "Studies", "Series", "Equipments", "Instances",
                                            "Destinations", "Transfers"}));
    EXPECT_EQ(m_Set.GetRelations().GetCount(), 7u);
    EXPECT_NE(dynamic_cast<LoosyTransferDataSetComparer*>(m_Set.GetComparer()), nullptr);
    EXPECT_TRUE(m_Set.GetComparer()->HasDistinctInstances());
    EXPECT_EQ(m_Set.GetDestinationCount(), 0u);
    // Unknown works as "no filter" here: it counts jobs of any status, including those whose
    // status is null.
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Unknown), 0u);
    struct Never : DataCollection<TransferDataRow*>::CallbackHandler {
        bool Handle(TransferDataRow*) override {
            ADD_FAILURE() << "no transfer to visit";
            return false;
        }
    } never;
    // A walk over nothing counts as completed, so the result is true although the handler was not
    // called.
    EXPECT_TRUE(m_Set.ForEachTransfer(never));
}

TEST_F(TransferQueue, NewJobIsNewWithItsOwnIdentifierAndTheTimeOfItsMaking) {
    TransferDataRow* first = m_Set.NewTransferRow();
    TransferDataRow* second = m_Set.NewTransferRow();
    EXPECT_EQ(first->GetRowType(), DataRowType::Transfer);
    EXPECT_FALSE(first->Guid.IsNull());
    // rfind with position 0 can match only at the start, so a result of 0 means that the
    // identifier begins with this prefix.
    EXPECT_EQ(first->Guid.GetValue().rfind(UIDGenerator::DefaultRoot() + ".11.", 0), 0u)
        << first->Guid.GetValue();
    EXPECT_NE(first->Guid.GetValue(), second->Guid.GetValue());
    EXPECT_FALSE(first->Status.IsNull());
    EXPECT_EQ(first->Status.GetValue(), TransferStatus::New);
    EXPECT_EQ(first->Status.ToString(), "New");
    EXPECT_EQ(first->Status.ToDisplayString(), "'New' (New)");
    EXPECT_FALSE(first->SubmissionDate.IsNull());
    EXPECT_EQ(first->SubmissionDate.GetValue(), LocalTimeOf(kSubmitted));
    // The element type is written out so that each address converts to the common base pointer; a
    // bare braced list would need pointers of one identical type.
    for (const CoreDataType<std::string>* value : std::initializer_list<const CoreDataType<std::string>*>{
             &first->UserID, &first->HostName, &first->Message, &first->Description, &first->DocumentPath}) {
        EXPECT_TRUE(value->IsNull());
    }
    for (const NumberDataType<int>* value :
         {&first->Code, &first->Count, &first->Success, &first->Warning, &first->Error}) {
        EXPECT_TRUE(value->IsNull());
        // A null number reads 0, so only IsNull tells "not counted yet" from a real zero.
        EXPECT_EQ(value->GetValue(), 0);
    }
    EXPECT_TRUE(first->LastAttemptDate.IsNull());

    const std::string identity = first->Guid.GetValue();
    // Clearing makes the fields null, but their defaults remain: the identifier still reads the
    // one made with the row and the status reads New. Code that must know whether a status was set
    // has to ask IsNull.
    first->Clear(false);
    EXPECT_EQ(first->Guid.GetValue(), identity) << "a cleared identifier reads the one made with the row";
    EXPECT_EQ(first->Status.GetValue(), TransferStatus::New);
    EXPECT_TRUE(first->Status.IsNull());
}

// Going back to New starts a fresh attempt: code, message, last attempt and the three result
// counters become null and the submission date is stamped again. Count and UserID describe the job
// itself and stay.
TEST_F(TransferQueue, ResubmittingAFailedJobForgetsItsOutcomeButKeepsItsCount) {
    TransferDataRow* job = m_Set.NewTransferRow();
    // Read from text and not set as a value, so the field also remembers its source text. That
    // text survives the later SetStatus, which is why GetCode still gives "error" for a job that
    // is New.
    job->Status.FromString("error");
    ASSERT_EQ(job->Status.GetValue(), TransferStatus::Error);
    job->Code.SetValue(2);
    job->Message.SetValue("association refused");
    job->LastAttemptDate.SetValue(date_time(2015, 1, 2, 3, 4, 5));
    job->Count.SetValue(3);
    job->Success.SetValue(1);
    job->Warning.SetValue(1);
    job->Error.SetValue(1);
    job->UserID.SetValue("operator");

    // The clock has to move before SetStatus, which reads it for the new submission date;
    // otherwise the date would equal the one from the making of the row.
    SetClock(kResubmitted);
    job->SetStatus(TransferStatus::New);
    EXPECT_EQ(job->Status.GetValue(), TransferStatus::New);
    EXPECT_FALSE(job->Status.IsNull());
    EXPECT_EQ(job->Status.GetCode(), "error") << "the text last read stays";
    EXPECT_TRUE(job->Code.IsNull());
    EXPECT_TRUE(job->Message.IsNull());
    EXPECT_TRUE(job->LastAttemptDate.IsNull());
    EXPECT_TRUE(job->Success.IsNull());
    EXPECT_TRUE(job->Warning.IsNull());
    EXPECT_TRUE(job->Error.IsNull());
    EXPECT_TRUE(job->Count == 3);
    EXPECT_TRUE(job->UserID == WStringDataType("operator"));
    EXPECT_EQ(job->SubmissionDate.GetValue(), LocalTimeOf(kResubmitted));

    job->SetStatus(TransferStatus::Success);
    EXPECT_TRUE(job->Count == 3);
    EXPECT_EQ(job->SubmissionDate.GetValue(), LocalTimeOf(kResubmitted));
}

// Only the status of the added job decides. New, InProgress, Suspended or a null status is refused
// as soon as any job links the same instance and destination, even a finished one. Success after
// Success is accepted and gives two jobs; New after Success is refused and leaves one.
TEST_F(TransferQueue, PendingJobDuplicatingAnyJobOfTheSameInstanceAndDestinationIsRefused) {
    struct Case {
        TransferStatus::Enum existing;
        TransferStatus::Enum added;
        bool nullStatus;
        bool accepted;
    };
    const Case cases[] = {
        {TransferStatus::Success, TransferStatus::New, false, false},
        {TransferStatus::Error, TransferStatus::InProgress, false, false},
        {TransferStatus::New, TransferStatus::Suspended, false, false},
        {TransferStatus::Success, TransferStatus::New, true, false}, // a null status reads New
        {TransferStatus::Success, TransferStatus::Success, false, true},
        {TransferStatus::New, TransferStatus::Error, false, true},
        {TransferStatus::New, TransferStatus::Canceled, false, true},
        {TransferStatus::New, TransferStatus::Unknown, false, true},
    };
    for (const Case& c : cases) {
        // Each case needs an empty queue, or the jobs of the case before would count as duplicates
        // and P-1 would be offered twice.
        m_Set.Clear();
        SeriesDataRow* series = AddedSeries();
        InstanceDataRow* instance = AddedInstance(series);
        DestinationDataRow* server = AddedServer();
        // Accepted for any status, New included, because there is no earlier job to duplicate.
        ASSERT_TRUE(m_Set.AddInstanceTransfer(instance, server, Job(c.existing)));
        TransferDataRow* added = Job(c.added);
        if (c.nullStatus) {
            added->Status.SetNull();
        }
        std::vector<TransferDataRow*> announced;
        // Attached after the first job is in, so that only the second addition can show up in the
        // list.
        Orvane::event<DataRowEventArgs<TransferDataRow>>::Handler* handler = m_Set.TransferAdded().AddHandler(
            [&announced](auto* args) { announced.push_back(args->GetRow()); });
        const std::string label = std::to_string(c.existing) + " then " + std::to_string(c.added);
        EXPECT_EQ(m_Set.AddInstanceTransfer(instance, server, added), c.accepted) << label;
        DataCollection<TransferDataRow*> jobs;
        ASSERT_TRUE(m_Set.GetInstanceTransfers(instance, jobs));
        EXPECT_EQ(jobs.GetCount(), c.accepted ? 2u : 1u) << label;
        // A refused duplicate stays New, which means it was turned away before entering the table.
        // Compare the job with a stray destination below, which ends up Detached.
        EXPECT_EQ(added->GetState(), c.accepted ? DataRowState::Added : DataRowState::New) << label;
        EXPECT_EQ(announced.size(), c.accepted ? 1u : 0u) << label;
        // The handler refers to a list that dies with this pass of the loop, while the set lives
        // on, so it must be gone before the next addition.
        m_Set.TransferAdded().RemoveHandler(handler);
    }
}

// The duplicate rule looks at the pair of series and destination. A finished job with a warning
// blocks a new one to the same server, but not one to another server.
TEST_F(TransferQueue, PendingSeriesJobIsRefusedLikeAnInstanceJob) {
    SeriesDataRow* series = AddedSeries();
    DestinationDataRow* server = AddedServer();
    DestinationDataRow* other = AddedServer();
    ASSERT_TRUE(m_Set.AddSeriesTransfer(series, server, Job(TransferStatus::Warning)));
    EXPECT_FALSE(m_Set.AddSeriesTransfer(series, server, Job(TransferStatus::New)));
    EXPECT_TRUE(m_Set.AddSeriesTransfer(series, other, Job(TransferStatus::New))) << "another destination";
    TransferDataRow* found = nullptr;
    ASSERT_TRUE(m_Set.FindSeriesTransfer(series, other, found));
    EXPECT_TRUE(m_Set.HasTransferSeries(found));
    EXPECT_FALSE(m_Set.HasTransferInstance(found));
    // The free functions need only the row and hand back the parent itself, or null where the job
    // has no such parent. The members of the same name return a success flag and fill an argument.
    EXPECT_EQ(GetTransferSeries(found), series);
    EXPECT_EQ(GetTransferDestination(found), other);
    EXPECT_EQ(GetTransferInstance(found), nullptr);
}

TEST_F(TransferQueue, TwoJobsOfOneInstanceToOneDestinationNameThatDestinationOnce) {
    SeriesDataRow* series = AddedSeries();
    InstanceDataRow* instance = AddedInstance(series);
    DestinationDataRow* server = AddedServer();
    ASSERT_TRUE(m_Set.AddInstanceTransfer(instance, server, Job(TransferStatus::New)));
    // The second job is in Error because a pending one would be refused as a duplicate. This is
    // how two links between the same pair can arise.
    ASSERT_TRUE(m_Set.AddInstanceTransfer(instance, server, Job(TransferStatus::Error)));

    DataCollection<DestinationDataRow*> destinations;
    EXPECT_TRUE(m_Set.GetInstanceDestinations(instance, destinations));
    EXPECT_EQ(destinations.GetCount(), 1u);
    EXPECT_TRUE(destinations.Contains(server));
    DataCollection<InstanceDataRow*> instances;
    EXPECT_TRUE(m_Set.GetDestinationInstances(server, instances));
    EXPECT_EQ(instances.GetCount(), 1u);
    DataCollection<SeriesDataRow*> seriesOfServer;
    EXPECT_TRUE(m_Set.GetDestinationSeries(server, seriesOfServer));
    EXPECT_TRUE(seriesOfServer.IsEmpty()) << "instance jobs have no series parent";

    InstanceDataRow* idle = AddedInstance(series);
    // The collection still holds the server from the first query. Finding it empty shows that a
    // query replaces the old content, and that an instance without jobs is a success with no
    // results, not a failure.
    EXPECT_TRUE(m_Set.GetInstanceDestinations(idle, destinations));
    EXPECT_TRUE(destinations.IsEmpty());
}

// Removal runs down from parent to child: a destination takes its jobs along, whether they hang on
// an instance or a series, but never the instances or series themselves. Of the four jobs three go
// with the server and one survives.
TEST_F(TransferQueue, RemovingADestinationTakesItsTransfersOfInstancesAndSeries) {
    SeriesDataRow* series = AddedSeries();
    InstanceDataRow* first = AddedInstance(series);
    InstanceDataRow* second = AddedInstance(series);
    DestinationDataRow* server = AddedServer();
    DestinationDataRow* kept = AddedServer();
    TransferDataRow* jobs[] = {Job(TransferStatus::New), Job(TransferStatus::New), Job(TransferStatus::New)};
    ASSERT_TRUE(m_Set.AddInstanceTransfer(first, server, jobs[0]));
    ASSERT_TRUE(m_Set.AddInstanceTransfer(second, server, jobs[1]));
    ASSERT_TRUE(m_Set.AddSeriesTransfer(series, server, jobs[2]));
    TransferDataRow* survivor = Job(TransferStatus::New);
    ASSERT_TRUE(m_Set.AddInstanceTransfer(first, kept, survivor));

    // The remove call sets the caller's pointer to null, so a second pointer is needed to look at
    // the row. The row itself still exists and reports Detached.
    DestinationDataRow* removed = server;
    ASSERT_TRUE(m_Set.RemoveDestination(server));
    EXPECT_EQ(server, nullptr);
    EXPECT_EQ(removed->GetState(), DataRowState::Detached);
    for (TransferDataRow* job : jobs) {
        EXPECT_EQ(job->GetState(), DataRowState::Detached);
    }
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Unknown), 1u);
    EXPECT_EQ(m_Set.GetDestinationCount(), 1u);
    EXPECT_EQ(m_Set.GetInstanceCount(), 2u) << "the instances stay";
    DataCollection<TransferDataRow*> left;
    ASSERT_TRUE(m_Set.GetInstanceTransfers(first, left));
    EXPECT_EQ(left.GetCount(), 1u);
    // The first instance had two jobs, one to each server. Only the link to the removed server may
    // vanish from its list.
    EXPECT_TRUE(left.Contains(survivor));

    ASSERT_TRUE(m_Set.RemoveInstance(first)) << "a patient-side removal takes the jobs too";
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Unknown), 0u);
    DataCollection<TransferDataRow*> ofKept;
    // The job went by way of its instance, so its link to the destination must be gone too;
    // otherwise the destination would still lead to a removed row.
    ASSERT_TRUE(m_Set.GetDestinationTransfers(kept, ofKept));
    EXPECT_TRUE(ofKept.IsEmpty());
}

// The opposite direction: a job is a child of both the series and the destination, so removing it
// cuts its links and leaves both parents in place.
TEST_F(TransferQueue, RemovingAJobLeavesWhatItReferredTo) {
    SeriesDataRow* series = AddedSeries();
    DestinationDataRow* server = AddedServer();
    TransferDataRow* job = Job(TransferStatus::New);
    ASSERT_TRUE(m_Set.AddSeriesTransfer(series, server, job));
    TransferDataRow* removed = job;
    ASSERT_TRUE(m_Set.RemoveTransfer(job));
    EXPECT_EQ(job, nullptr);
    EXPECT_EQ(removed->GetState(), DataRowState::Detached);
    EXPECT_EQ(m_Set.GetSeriesCount(), 1u);
    EXPECT_EQ(m_Set.GetDestinationCount(), 1u);
    EXPECT_FALSE(m_Set.HasTransferSeries(removed));
    // A detached row no longer leads to the set, although the set made it.
    EXPECT_EQ(GetOwningTransferDataSet(removed), nullptr);
}

TEST_F(TransferQueue, JobWhoseDestinationIsOutsideTheQueueIsTakenOutWithoutLinks) {
    SeriesDataRow* series = AddedSeries();
    InstanceDataRow* instance = AddedInstance(series);
    // Built on the stack and never added, so no relation of the queue can link a job to it.
    DicomServerDataRow stray;
    TransferDataRow* job = Job(TransferStatus::New);
    // Adds up the links of all relations, so a leftover on the instance side would show even
    // though the destination side is what fails.
    const auto links = [this] {
        std::size_t count = 0;
        for (const DataRelation* relation : m_Set.GetRelations()) {
            count += relation->GetLinkCount();
        }
        return count;
    };
    // Taken after the patient tree is in place, because that tree has links of its own and the
    // total is not zero.
    const std::size_t before = links();
    EXPECT_FALSE(m_Set.AddInstanceTransfer(instance, &stray, job));
    // The job ends Detached and not New: it had entered the table and was taken out again when the
    // destination could not be linked. No half-linked job may remain.
    EXPECT_EQ(job->GetState(), DataRowState::Detached);
    EXPECT_EQ(links(), before);
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Unknown), 0u);
}

namespace {

// The rows of one request, made detached in the queue the way a reader makes them.
struct Request {
    PatientDataRow* patient;
    StudyDataRow* study;
    SeriesDataRow* series;
    EquipmentDataRow* equipment;
    DataCollection<InstanceDataRow*> instances;
    TransferDataRow* transfer;
    DestinationDataRow* destination;
};

// Identifiers are fixed, so two requests with the same instance count describe the same patient,
// study, series, instances and destination in different row objects. The job is the exception, as
// it gets a new identifier each time.
Request MakeRequest(TransferDataSet& set, int instanceCount) {
    Request request;
    request.patient = set.NewPatientRow();
    request.patient->m_PatientID.SetValue("P-7");
    request.study = set.NewStudyRow();
    request.study->m_StudyInstanceUID.SetValue("1.2.3.4");
    request.series = set.NewSeriesRow(kCT);
    request.series->m_SeriesInstanceUID.SetValue("1.2.3.4.5");
    request.equipment = set.NewEquipmentRow(kCT);
    for (int i = 0; i < instanceCount; ++i) {
        InstanceDataRow* instance = set.NewInstanceRow(kCT);
        // Numbered from 1, so two instances end in .1 and .2 and are distinct from each other but
        // equal to those of a second request.
        instance->m_SOPInstanceUID.SetValue("1.2.3.4.5." + std::to_string(i + 1));
        request.instances.Add(instance);
    }
    request.transfer = set.NewTransferRow();
    request.destination = set.NewDestinationRow(DestinationType::FileRepository);
    // The cast is unchecked and relies on the kind requested in the line above. The fixed
    // identifier is what lets a second request match this destination.
    static_cast<FileRepositoryDataRow*>(request.destination)->GetFileRepository().Guid.SetValue("1.2.3.99");
    return request;
}

bool AddRequest(TransferDataSet& set, Request& request) {
    return set.AddTransfer(request.patient, request.study, request.series, request.equipment,
                           request.instances, request.transfer, request.destination);
}

} // namespace

// The number of instances picks the parent of the job: exactly one gives an instance job, while
// none or several give a series job. With two instances both are still added to the set, but the
// job refers to their series.
TEST_F(TransferQueue, AddingAWholeJobMakesAnInstanceJobForOneInstanceAndASeriesJobOtherwise) {
    for (int count : {0, 1, 2}) {
        // A set per count, since the requests share their identifiers and would otherwise run into
        // each other.
        TransferDataSet set;
        Request request = MakeRequest(set, count);
        ASSERT_TRUE(AddRequest(set, request)) << count;
        EXPECT_EQ(set.GetPatientCount(), 1u);
        EXPECT_EQ(set.GetSeriesCount(), 1u);
        EXPECT_EQ(set.GetInstanceCount(), static_cast<std::size_t>(count));
        EXPECT_EQ(set.GetDestinationCount(), 1u);
        EXPECT_EQ(set.HasTransferInstance(request.transfer), count == 1) << count;
        EXPECT_EQ(set.HasTransferSeries(request.transfer), count != 1) << count;
        DestinationDataRow* destination = nullptr;
        ASSERT_TRUE(set.GetTransferDestination(request.transfer, destination));
        EXPECT_EQ(destination, request.destination);
        EquipmentDataRow* equipment = nullptr;
        ASSERT_TRUE(set.GetEquipment(request.series, equipment));
        EXPECT_EQ(equipment, request.equipment);
    }
}

// Rows are matched by identity and not by address, so a repeated request reuses what is there.
// While the new job is pending it is refused and the counts stay as they were; a finished one is
// accepted and only the number of jobs grows, from one to two.
TEST_F(TransferQueue, AJobAddedAgainSharesItsRowsAndIsRefusedWhilePending) {
    for (int count : {0, 1, 2}) {
        TransferDataSet set;
        Request first = MakeRequest(set, count);
        ASSERT_TRUE(AddRequest(set, first));
        Request again = MakeRequest(set, count);
        EXPECT_FALSE(AddRequest(set, again)) << count;
        EXPECT_EQ(set.GetPatientCount(), 1u) << count;
        EXPECT_EQ(set.GetStudyCount(), 1u) << count;
        EXPECT_EQ(set.GetSeriesCount(), 1u) << count;
        EXPECT_EQ(set.GetInstanceCount(), static_cast<std::size_t>(count)) << count;
        EXPECT_EQ(set.GetDestinationCount(), 1u) << count;
        EXPECT_EQ(set.CountTransfers(TransferStatus::Unknown), 1u) << count;
        EXPECT_NE(again.equipment->GetState(), DataRowState::Added) << "the series keeps its equipment";

        Request finished = MakeRequest(set, count);
        // Success is not a pending status, so the duplicate rule does not apply to this third
        // request.
        finished.transfer->SetStatus(TransferStatus::Success);
        EXPECT_TRUE(AddRequest(set, finished)) << count;
        EXPECT_EQ(set.GetInstanceCount(), static_cast<std::size_t>(count)) << count;
        EXPECT_EQ(set.CountTransfers(TransferStatus::Unknown), 2u) << count;
    }
}

// Two destinations are equal when both kind and identifier match. Copying the identifier makes two
// servers equal, but not a server and a repository, and a base row is not even equal to itself.
TEST_F(TransferQueue, DestinationsAreTheSameByKindAndIdentifier) {
    LoosyTransferDataSetComparer comparer(true);
    DicomServerDataRow server;
    DicomServerDataRow sameServer;
    sameServer.GetDicomServer().Guid = server.GetDicomServer().Guid;
    DicomServerDataRow otherServer;
    FileRepositoryDataRow repository;
    repository.GetFileRepository().Guid = server.GetDicomServer().Guid;
    DestinationDataRow plain;
    EXPECT_TRUE(comparer.Equals(&sameServer, &server));
    EXPECT_FALSE(comparer.Equals(&otherServer, &server));
    EXPECT_FALSE(comparer.Equals(&repository, &server)) << "another kind with the same identifier";
    EXPECT_FALSE(comparer.Equals(&plain, &plain)) << "a plain destination has no identity";
    // Equality needs an identifier that is set; once it is null, the match found above is lost.
    sameServer.GetDicomServer().Guid.SetNull();
    EXPECT_FALSE(comparer.Equals(&sameServer, &server));

    DestinationDataRow* added = AddedServer();
    // The copy takes over the identifier, so it equals the row already added.
    DestinationDataRow* twin = m_Set.NewDestinationRow(*added);
    DestinationDataRow* found = nullptr;
    ASSERT_TRUE(m_Set.FindDestination(twin, found));
    EXPECT_EQ(found, added);
    EXPECT_FALSE(m_Set.AddDestination(twin, true));
    EXPECT_EQ(twin->GetState(), DataRowState::New);
    // The same row can be offered again because the refusal left it New. With false the identity
    // check is skipped and two equal destinations stand side by side.
    EXPECT_TRUE(m_Set.AddDestination(twin, false));
    EXPECT_EQ(m_Set.GetDestinationCount(), 2u);
}

TEST_F(TransferQueue, DestinationsAddedWhileFillingAreUnchangedAndAnnounced) {
    std::vector<DestinationDataRow*> announced;
    m_Set.DestinationAdded().AddHandler([&announced](auto* args) { announced.push_back(args->GetRow()); });
    // Filling stands for loading stored data: rows enter as Unchanged, so they do not look like
    // new work, but listeners are still told about them.
    m_Set.SetFilling(true);
    DestinationDataRow* server = AddedServer();
    EXPECT_EQ(server->GetState(), DataRowState::Unchanged);
    EXPECT_EQ(announced, std::vector<DestinationDataRow*>{server});
    DataCollection<DestinationDataRow*> destinations;
    ASSERT_TRUE(m_Set.GetDestinations(destinations));
    EXPECT_TRUE(destinations.Contains(server));
}

TEST_F(TransferQueue, CountingByStatusTakesOnlySetStatuses) {
    SeriesDataRow* series = AddedSeries();
    DestinationDataRow* server = AddedServer();
    const TransferStatus::Enum statuses[] = {TransferStatus::Success, TransferStatus::Success,
                                             TransferStatus::Error, TransferStatus::Canceled};
    std::vector<TransferDataRow*> jobs;
    for (TransferStatus::Enum status : statuses) {
        jobs.push_back(Job(status));
        // An instance for each job keeps every pair of instance and destination unique.
        ASSERT_TRUE(m_Set.AddInstanceTransfer(AddedInstance(series), server, jobs.back()));
    }
    // Nulls the Canceled job after it was added. It now reads New by default, yet a count for New
    // must not include it, while the unfiltered count still gives 4: two Success, one Error and
    // this one.
    jobs[3]->Status.SetNull();
    EXPECT_EQ(jobs[3]->Status.GetValue(), TransferStatus::New);
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Success), 2u);
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Error), 1u);
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::New), 0u) << "a cleared status is not counted";
    EXPECT_EQ(m_Set.CountTransfers(TransferStatus::Unknown), 4u);
    DataCollection<TransferDataRow*> succeeded;
    ASSERT_TRUE(m_Set.GetTransfers(succeeded, TransferStatus::Success));
    EXPECT_EQ(succeeded.GetCount(), 2u);
    EXPECT_TRUE(succeeded.Contains(jobs[0]) && succeeded.Contains(jobs[1]));
}

TEST_F(TransferQueue, NavigationRefusesRowsOutsideTheirTables) {
    SeriesDataRow* series = AddedSeries();
    InstanceDataRow* instance = AddedInstance(series);
    DestinationDataRow* server = AddedServer();
    TransferDataRow* job = Job(TransferStatus::New);
    InstanceDataRow* parent = nullptr;
    EXPECT_FALSE(m_Set.GetTransferInstance(job, parent)) << "not added yet";
    ASSERT_TRUE(m_Set.AddInstanceTransfer(instance, server, job));
    ASSERT_TRUE(m_Set.GetTransferInstance(job, parent));
    EXPECT_EQ(parent, instance);
    EXPECT_EQ(GetOwningTransferDataSet(job), &m_Set);
    EXPECT_EQ(GetTransferInstance(job), instance);
    EXPECT_TRUE(HasTransferInstance(job));
    EXPECT_FALSE(HasTransferSeries(job));
    EXPECT_EQ(GetTransferInstance(nullptr), nullptr);

    DataCollection<TransferDataRow*> jobs;
    InstanceDataRow* detached = m_Set.NewInstanceRow(kCT);
    // A row that was made but not added is an error, unlike an added instance without jobs, for
    // which the query succeeds with an empty result.
    EXPECT_FALSE(m_Set.GetInstanceTransfers(detached, jobs));
    EXPECT_FALSE(m_Set.GetDestinationTransfers(nullptr, jobs));
    struct Counting : DataCollection<TransferDataRow*>::CallbackHandler {
        // Counts the call and, as the counter is then above zero, returns true so that the walk
        // goes on.
        bool Handle(TransferDataRow*) override { return ++calls > 0; }
        int calls = 0;
    } counting;
    EXPECT_FALSE(m_Set.ForEachInstanceTransfer(detached, counting));
    EXPECT_TRUE(m_Set.ForEachDestinationTransfer(server, counting));
    // The one call comes from the destination walk; the refused walk before it must not have
    // reached the handler.
    EXPECT_EQ(counting.calls, 1);
}
