#pragma once

#include <memory>

namespace Orvane {
namespace DataModule {

class DataErrors;

// What checks rows before a store writes them: it keeps the problems it found and repaired, which
// the store reports beside what it wrote. The subclasses decide what the list is and what a check is.
class DataController {
public:
    DataController();
    virtual ~DataController();
    DataController(const DataController&) = delete;
    DataController& operator=(const DataController&) = delete;

    // Null until a subclass installs its list.
    DataErrors* GetErrors() const { return m_Errors.get(); }

protected:
    void SetErrors(std::unique_ptr<DataErrors> errors);

private:
    std::unique_ptr<DataErrors> m_Errors;
};

} // namespace DataModule
} // namespace Orvane
