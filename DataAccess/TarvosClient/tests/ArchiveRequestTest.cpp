/*
 * Connects the request functions under test to a loopback server and lets tests look at what was
 * sent. The constructor writes the server's port into the configuration; afterwards the helpers
 * search the recorded requests and read values from the parameter documents they carry.
 */
#include "ArchiveRequestTest.h"

#include "Common/WxUtf8.h"
#include "TarvosClient/TarvosXPathParser.h"

using Platform::TarvosServer::LoopbackServer;
using Platform::TarvosServer::RecordedRequest;

namespace {

// The key goes in unescaped, so it must not contain an apostrophe.
std::string Path(const std::string& section, const std::string& key) {
    return "/vantel/" + section + "/parameter[@key='" + key + "']";
}

} // namespace

wxString W(const std::string& utf8) {
    // Text that is not valid UTF-8 gives an empty string, and c_str() ends the text at its first
    // zero byte.
    return wxString::FromUTF8(utf8.c_str());
}

std::string N(const wxString& text) {
    return Foundations::Common::ToUtf8(text);
}

ArchiveRequestTest::ArchiveRequestTest() {
    // Both steps are needed: the path says where the configuration lies, and without it the port
    // read is 8080.
    m_Setup.SetAppDataPath(m_Setup.AppDataFolder());
    m_Setup.WritePort(m_Server.Port());
}

void ArchiveRequestTest::PointAtNoServer() const {
    int port = 0;
    {
        // The inner scope ends this server before its port is written, leaving a port that was
        // just released.
        const LoopbackServer gone;
        port = gone.Port();
    }
    m_Setup.WritePort(port);
}

std::vector<RecordedRequest> ArchiveRequestTest::RequestsOf(const std::string& operation) const {
    std::vector<RecordedRequest> found;
    for (const RecordedRequest& request : m_Server.Requests()) {
        if (request.operation == operation)
            found.push_back(request);
    }
    return found;
}

std::string ArchiveRequestTest::MemberOf(const std::string& operation, const std::string& member) const {
    const std::vector<RecordedRequest> requests = RequestsOf(operation);
    EXPECT_EQ(requests.size(), 1u) << operation;
    // EXPECT_EQ does not leave the function, and ASSERT_EQ cannot be used in one that returns a
    // value, so this guards requests[0].
    if (requests.size() != 1)
        return std::string();
    for (const RecordedRequest::Member& sent : requests[0].members) {
        if (sent.name == member)
            return sent.text;
    }
    ADD_FAILURE() << operation << " has no member " << member;
    return std::string();
}

std::string ArchiveRequestTest::ValueOf(const std::string& document, const std::string& section,
                                        const std::string& key) {
    // An absent parameter and an empty one both give an empty text; ValuesOf shows how many there
    // are.
    return TarvosHelper::TarvosXPathParser(document).GetValue(Path(section, key));
}

std::vector<std::string> ArchiveRequestTest::ValuesOf(const std::string& document, const std::string& section,
                                                      const std::string& key) {
    return TarvosHelper::TarvosXPathParser(document).GetValueList(Path(section, key));
}

std::vector<std::string> ArchiveRequestTest::Narrow(const std::list<wxString>& texts) {
    std::vector<std::string> narrow;
    for (const wxString& text : texts)
        narrow.push_back(N(text));
    return narrow;
}
