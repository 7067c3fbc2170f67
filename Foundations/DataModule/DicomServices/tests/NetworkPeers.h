#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BackgroundTool.h"
#include "DataTypes/DicomServerDataType.h"

// Peers of the network services, started by the tests on this machine with free ports: the
// toolkit's storage and worklist servers, and a storage peer of our own that aborts where a test
// wants. Each test skips with a message when the programs are missing.
namespace DicomServicesTest {

extern const char* const CallingAeTitle;

// Whether the peer programs and the file maker are installed.
bool HavePeerPrograms(std::string& missing);

// A server record for the peer on 127.0.0.1: both titles, the port, verification and storage
// offered (neither required).
Orvane::DataModule::DicomServerDataType MakeServer(int port, const std::string& calledAeTitle);

// The servers write their output beside `folder`, and MakeDicomFile its dump text beside the file's
// folder: each is given a sub-folder of the test's own folder, so that nothing lands in the shared
// temporary folder.

// A storage server writing what it receives into `folder`, with more options before the port.
std::unique_ptr<OrvaneTest::BackgroundTool> StartStorageServer(const std::string& folder,
                                                               const std::vector<std::string>& options,
                                                               std::string& failure);

// A worklist server over `folder` (one sub-folder per called AE title), writing each query it gets
// into `requests`, with more options before the port.
std::unique_ptr<OrvaneTest::BackgroundTool> StartWorklistServer(const std::string& folder,
                                                                const std::string& requests,
                                                                const std::vector<std::string>& options,
                                                                std::string& failure);

// A storage peer in the test's own process, on a free loopback port with the called title "STORESCP":
// it stores the first `kept` files of its first association, then aborts that association at the next
// store request, which it never answers; later associations store every file. It tells, association by
// association, the SOP Instance UIDs of the store requests it got. The destructor stops and joins it.
class AbortingStoragePeer {
public:
    explicit AbortingStoragePeer(int kept);
    ~AbortingStoragePeer();
    AbortingStoragePeer(const AbortingStoragePeer&) = delete;
    AbortingStoragePeer& operator=(const AbortingStoragePeer&) = delete;

    // 0 when it could not listen.
    int Port() const;
    std::vector<std::vector<std::string>> Associations() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// A DICOM file from a dump text (one element a line, as the toolkit's dump tool reads it), written
// by that tool with explicit VR little endian; false when the tool failed. The dump text goes into
// the folder above the file's.
bool MakeDicomFile(const std::string& dump, const std::string& path);

// A small secondary capture image with its own instance UID, series and study.
std::string SecondaryCaptureDump(const std::string& sopInstanceUid, const std::string& patientId);

// The data set of a DICOM file as the toolkit's dump tool prints it (the meta information left
// out); empty when the tool fails.
std::string DumpDataSet(const std::string& path);

} // namespace DicomServicesTest

#include <gtest/gtest.h>

#include "ScopedTempDir.h"

namespace DicomServicesTest {

// The fixture of the tests with peers: a folder of the test's own (with "log" and "received"
// sub-folders), the network library bound, the library's settings back to their defaults after the
// test, the system clock.
class PeerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The library's log as it stands.
    std::string LibraryLog() const;

    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_LogFolder;
    std::string m_Received;
};

// How often the text holds the piece.
std::size_t CountOf(const std::string& text, const std::string& piece);

// Seconds since `start`.
double SecondsSince(std::chrono::steady_clock::time_point start);

// Runs `wait` on a thread of its own and tells whether it was still running once `seconds` had passed;
// `end` is called then, which must end it (a peer closed or stopped), and the thread is joined. A time-out
// is judged so against another run under a shorter one, not against the clock, which a busy machine slows.
bool StillWaitingAfter(double seconds, const std::function<void()>& wait, const std::function<void()>& end);

} // namespace DicomServicesTest
