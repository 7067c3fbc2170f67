/*
 * Makes destination rows by kind through two lookups the constructor fills together: the factory
 * creates the class registered for a kind, and the assigner map copies values between two rows of
 * that class. The copying NewRow first creates a row through the kind-based one, then fills it.
 */
#include "DataSet/DestinationDataTable.h"

#include <new>

#include "DataSet/DicomServerDataRow.h"
#include "DataSet/FileRepositoryDataRow.h"

namespace Orvane::DataModule {

namespace {
template <typename ClassT> DestinationDataRow* Create() {
    return new ClassT();
}

// The assignment of ClassT when both rows are of that class; false otherwise.
template <typename ClassT> bool Assign(DestinationDataRow& target, const DestinationDataRow& source) {
    auto* to = dynamic_cast<ClassT*>(&target);
    const auto* from = dynamic_cast<const ClassT*>(&source);
    if (to == nullptr || from == nullptr) {
        return false;
    }
    *to = *from;
    return true;
}
} // namespace

DestinationDataTable::DestinationDataTable(const std::string& name) : DataTableInterface(name) {
    Register<DicomServerDataRow>(DestinationType::DicomServer);
    Register<FileRepositoryDataRow>(DestinationType::FileRepository);
}

template <typename ClassT> void DestinationDataTable::Register(DestinationType::Enum type) {
    // The assigner is stored only when the factory accepts the kind, so both lookups name the same
    // class for it.
    if (m_Factory.Register(type, &Create<ClassT>)) {
        m_Assigners.emplace(type, &Assign<ClassT>);
    }
}

DestinationDataRow* DestinationDataTable::NewRow(DestinationType::Enum type) {
    DestinationDataRow* row = nullptr;
    try {
        row = m_Factory.Create(type);
        // A kind with no registered class, such as Unknown (0), gets a plain row.
        if (row == nullptr) {
            row = new DestinationDataRow();
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (AddNewRow(row) != nullptr) {
        row->SetDestinationType(type);
    }
    return row;
}

DestinationDataRow* DestinationDataTable::NewRow(const DestinationDataRow& source) {
    const DestinationType::Enum type = source.GetDestinationType();
    DestinationDataRow* row = NewRow(type);
    if (row != nullptr) {
        const auto found = m_Assigners.find(type);
        // Assigning through the base reference would run the plain operator, which copies nothing,
        // so the derived assignment is reached through the map.
        if (found == m_Assigners.end() || !found->second(*row, source)) {
            *row = source;
        }
    }
    return row;
}

} // namespace Orvane::DataModule
