#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MedianSort {

// A counting histogram over sample values whose occupied bins form a sorted linked list, so that a
// median walks the occupied bins instead of sorting. All memory is taken by the constructor; adding,
// removing and resetting allocate nothing. Signed 16-bit samples enter as value + 32768.
class Histogram {
public:
    // Bins 0 .. maxValue; the volume code uses 0xFFFF.
    explicit Histogram(unsigned maxValue = 0xFFFF);
    Histogram(const Histogram&) = delete;
    Histogram& operator=(const Histogram&) = delete;
    virtual ~Histogram();

    // Values above the top bin count in the top bin.
    void Add(unsigned value);
    void Add(unsigned value, int count);
    void Remove(unsigned value);
    void Reset();
    // The value of rank ceil(n / 2) in ascending order; 0 when empty.
    unsigned Median(int n) const;
    // As Median, but the floor of the mean of that value and the next one when they differ.
    unsigned MedianMean(int n) const;
    void Save();
    void Restore();
    void DumpTable() const;
    int DumpList() const;

private:
    struct Node {
        unsigned value;
        int count;
        Node* previous;
        Node* next;
    };
    struct Pair {
        unsigned value;
        int count;
    };

    void Link(Node* node);
    void Unlink(Node* node);

    unsigned m_BinCount;
    std::vector<Node> m_Pool;
    size_t m_NextFree = 0;
    std::vector<Node*> m_Bins;
    std::vector<Node*> m_Cache;
    Node* m_Head = nullptr;
    Node* m_Tail = nullptr;
    std::vector<Pair> m_Snapshot;
    size_t m_SnapshotCount = 0;
};

} // namespace MedianSort
