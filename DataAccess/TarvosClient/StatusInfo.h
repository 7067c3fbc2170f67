#pragma once

#include <memory>
#include <string>

#include <wx/string.h>

namespace TarvosHelper {

// The status of an archive-server answer: the `code` and `message` attributes of "/vantel/status". Codes 0
// and 1050 mean success; an empty or malformed answer, or a status without a readable code, is a failure.
class StatusInfo {
public:
    // The status of no answer: code -1, an empty message, a failure.
    StatusInfo();
    explicit StatusInfo(const std::string& answer);
    StatusInfo(const StatusInfo& other);
    StatusInfo& operator=(const StatusInfo& other);
    virtual ~StatusInfo();

    // Replaces the answer. Only a text that parses whole can make a success.
    void FromString(const std::string& answer);

    // The status code; -1 without a status element or without digits in its `code`.
    int GetCode() const;
    bool IsOk() const;
    // The status message for the log; empty when there is none or it is not UTF-8.
    wxString GetMessage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace TarvosHelper
