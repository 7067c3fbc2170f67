#pragma once

#include <string>

// A status or progress message of the application: a category bit (1 status and progress, 2 traces,
// 16 the visualization library's numeric status; 4 and 8 unused), a text in UTF-8, a progress fraction
// from 0 to 1 (negative for none) and, once the dispatcher has delivered it, the local time of that
// delivery. A category of 0 means none: such a message is never delivered.
//
// A copy is a new message waiting for its own delivery: it takes the category, text and progress but
// not the delivery time.
class VeloMessage {
public:
    static constexpr int StatusCategory = 1;
    static constexpr int TraceCategory = 2;
    static constexpr int NumericStatusCategory = 16;

    // No category, no text, no progress.
    VeloMessage() = default;
    VeloMessage(const int& category, const std::string& text, const double& progress);
    VeloMessage(const VeloMessage& other);
    VeloMessage& operator=(const VeloMessage& other);
    virtual ~VeloMessage() = default;

    // The three values, and no delivery time; always true.
    bool Set(const int& category, const std::string& text, const double& progress);
    // The delivery time; the dispatcher's.
    void SetTimestamp(const std::string& timestamp) { m_Timestamp = timestamp; }

    int GetCategory() const { return m_Category; }
    std::string GetText() const { return m_Text; }
    double GetProgress() const { return m_Progress; }
    const std::string& GetTimestamp() const { return m_Timestamp; }

private:
    int m_Category = 0;
    std::string m_Text;
    double m_Progress = -1.0;
    std::string m_Timestamp;
};
