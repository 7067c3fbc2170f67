#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::TarvosServer {

class LoopbackServer;

// A small archive behind the loopback server, for the tests of the request functions: it keeps the
// patients, studies, volumes, analyses, cross sections, images and presentation states that requests
// create, change, link and delete, answers each operation with a parameter document (a `status` and the
// parameters the operation gives), counts the calls of every operation, and refuses the calls a test names.
//
// It answers every connection that the server's script does not: replies scripted on the server still go
// first. Identifiers are "<kind>-<number>" unless a test gives its own. A refusal answers the status
// code and message given and changes nothing; an unknown identifier or a document without the parameter
// an operation needs is refused with code 1 (unknown operations with code 2).
class FakeArchive {
public:
    // Becomes the server's default reply; the server must outlive every call made to it.
    explicit FakeArchive(LoopbackServer& server);
    ~FakeArchive();
    FakeArchive(const FakeArchive&) = delete;
    FakeArchive& operator=(const FakeArchive&) = delete;

    // What the archive holds before the calls. An empty `id` takes the next of the archive's own.
    std::string AddPatient(const std::string& id = std::string());
    std::string AddStudy(const std::string& patient, const std::string& id = std::string());
    // A volume of the study, described by a volume document (as createVolume sends).
    std::string AddVolume(const std::string& study, const std::string& document = std::string(),
                          const std::string& id = std::string());
    // An instance of any kind ("Analysis3D", "CrossSection", "Image", or one the archive does not know),
    // linked below `parent` when that is given, described by `document`.
    std::string AddInstance(const std::string& kind, const std::string& parent,
                            const std::string& document = std::string(),
                            const std::string& id = std::string());
    std::string AddPresentationState(const std::string& image, bool current,
                                     const std::string& id = std::string());
    void Link(const std::string& parent, const std::string& child);
    // The analysis becomes the current one of the volumes it is linked below.
    void MakeCurrent(const std::string& analysis);
    // The images of a cross section; an empty identifier is left out of the answer.
    void SetCrossSectionImages(const std::string& crossSection, const std::string& slice,
                               const std::string& firstLocalizer, const std::string& secondLocalizer);

    // The code of every successful answer (0 unless set; 1050 also means success).
    void SetSuccessCode(int code);
    // The call of `operation` that comes after `skip` further calls of it is refused with that status.
    void Refuse(const std::string& operation, int code, const std::string& message, int skip = 0);
    // The call of `operation` that comes after `skip` further calls of it is received (and counted) and
    // never answered: the connection stays open until the client gives up. Nothing changes.
    void FallSilent(const std::string& operation, int skip = 0);

    // The call of `operation` that comes after `skip` further calls of it is received (and counted) and
    // answered by that HTTP error status ("500 Internal Server Error") with a short plain-text body, as
    // a web server in front of the archive answers. Nothing changes.
    void AnswerHttpError(const std::string& operation, int status, int skip = 0);

    // The call of `operation` that comes after `skip` further calls of it is carried out, and then
    // answered by closing the connection without a byte: an answer that never reached the client (a
    // server that answered too late).
    void CarryOutUnanswered(const std::string& operation, int skip = 0);

    // After `afterCalls` further answered calls, every call is received (and counted) but answered by closing
    // the connection without a byte, and changes nothing: a server that stopped answering. The next
    // StopAnswering replaces the point; ResumeAnswering answers again.
    void StopAnswering(int afterCalls = 0);
    void ResumeAnswering();

    // Calls received of one operation, and every operation in the order received.
    int Calls(const std::string& operation) const;
    std::vector<std::string> CallLog() const;

    bool Exists(const std::string& id) const;
    std::string KindOf(const std::string& id) const;
    // Linked instances, in the order linked.
    std::vector<std::string> Children(const std::string& parent) const;
    std::vector<std::string> Parents(const std::string& child) const;
    std::vector<std::string> PresentationStates(const std::string& image) const;
    // The last value of `section`/`key` among the documents the object was given (created with, set).
    std::string Value(const std::string& id, const std::string& section, const std::string& key) const;

private:
    struct State;
    std::shared_ptr<State> m_State;
};

} // namespace Platform::TarvosServer
