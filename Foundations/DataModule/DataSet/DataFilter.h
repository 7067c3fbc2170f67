#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule::DataAdapterModule {

// The selection values with which a filling adapter narrows what it loads from a searchable
// store; the adapter's filter mode says which of them apply. The texts are compared as the store
// keeps them: the filter converts and validates nothing.
class DataFilter {
public:
    DataFilter() = default;
    DataFilter(const DataFilter&) = default;
    DataFilter& operator=(const DataFilter&) = default;
    virtual ~DataFilter() = default;

    const std::string& GetFirstName() const { return m_FirstName; }
    void SetFirstName(const std::string& text) { m_FirstName = text; }
    const std::string& GetLastName() const { return m_LastName; }
    void SetLastName(const std::string& text) { m_LastName = text; }
    const std::string& GetBirthDate() const { return m_BirthDate; }
    void SetBirthDate(const std::string& text) { m_BirthDate = text; }
    // Read by nothing in the system; kept for stores that want a number to select by.
    int32_t GetNumber() const { return m_Number; }
    void SetNumber(int32_t number) { m_Number = number; }
    const std::string& GetStudyId() const { return m_StudyId; }
    void SetStudyId(const std::string& text) { m_StudyId = text; }

private:
    std::string m_FirstName;
    std::string m_LastName;
    std::string m_BirthDate;
    int32_t m_Number = 0;
    std::string m_StudyId;
};

} // namespace Orvane::DataModule::DataAdapterModule
