#pragma once

#include <memory>
#include <string>

#include <wx/string.h>

namespace TarvosHelper {

// The status of an archive-server answer: the `code` and `message` attributes of "/vantel/status". Codes 0
// and 1050 mean success; an empty or malformed answer (one that does not parse whole, or that holds a
// character no XML text can hold), or a status without a readable code, is a failure.
class StatusInfo {
public:
    // The status of no answer: code -1, an empty message, a failure.
    StatusInfo();
    explicit StatusInfo(const std::string& answer);
    StatusInfo(const StatusInfo& other);
    StatusInfo& operator=(const StatusInfo& other);
    virtual ~StatusInfo();

    // Replaces the answer. Only a text that parses whole can make a success; what follows a character no
    // XML text can hold is not read.
    void FromString(const std::string& answer);

    // The status code; -1 without a status element or without digits in its `code`.
    int GetCode() const;
    bool IsOk() const;
    // Whether an answer was read and it is malformed: empty, cut off or not XML, or holding a character no
    // XML text can hold. False for the status of no answer.
    bool IsMalformed() const;
    // The status message for the log; empty when there is none or it is not UTF-8.
    wxString GetMessage() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace TarvosHelper
