#pragma once

namespace Orvane::DataModule {

class DataRow;

// Decides whether two rows stand for the same entity, so that a data set can merge a row read
// again into the one it already holds. distinctInstances: two instance rows are never the same
// (every instance read is kept), which is how the system's data sets are built.
class DataSetComparer {
public:
    explicit DataSetComparer(bool distinctInstances) : m_DistinctInstances(distinctInstances) {}
    virtual ~DataSetComparer() = default;

    // a is the row looked for, b a row already in the data set.
    virtual bool Equals(const DataRow* a, const DataRow* b) const = 0;

    bool HasDistinctInstances() const { return m_DistinctInstances; }

private:
    bool m_DistinctInstances;
};

} // namespace Orvane::DataModule
