/*
 * Counts samples by value and keeps the values in use on a doubly linked list in ascending order,
 * so a median is found by summing counts from the head. Add and Remove keep that list in step with
 * m_Bins, which leads from a value straight to its node. Save copies the list out, and Restore
 * rebuilds it from that copy.
 */
#include "Volume/MedianSortHistogram.h"

#include <cstdio>

namespace MedianSort {

// The pool gets its full size here, one node per bin, because the list, m_Bins and m_Cache hold
// pointers into it that a reallocation would break.
Histogram::Histogram(unsigned maxValue)
    : m_BinCount(maxValue + 1), m_Pool(m_BinCount, Node{0, 0, nullptr, nullptr}), m_Bins(m_BinCount, nullptr),
      m_Cache(m_BinCount, nullptr), m_Snapshot(m_BinCount, Pair{0, 0}) {}

Histogram::~Histogram() = default;

void Histogram::Link(Node* node) {
    node->previous = node->next = nullptr;
    if (m_Head == nullptr) {
        m_Head = m_Tail = node;
        return;
    }
    if (node->value < m_Head->value) {
        node->next = m_Head;
        m_Head->previous = node;
        m_Head = node;
        return;
    }
    if (node->value > m_Tail->value) {
        node->previous = m_Tail;
        m_Tail->next = node;
        m_Tail = node;
        return;
    }
    // The value now lies strictly between head and tail, so the walk stops by the tail at the
    // latest and `after` has a predecessor. With 3, 7, 9 listed, 5 stops at 7 and goes in before
    // it.
    Node* after = m_Head;
    while (after->value < node->value)
        after = after->next;
    node->next = after;
    node->previous = after->previous;
    after->previous->next = node;
    after->previous = node;
}

void Histogram::Unlink(Node* node) {
    if (node->previous != nullptr)
        node->previous->next = node->next;
    else
        m_Head = node->next;
    if (node->next != nullptr)
        node->next->previous = node->previous;
    else
        m_Tail = node->previous;
    node->previous = node->next = nullptr;
}

void Histogram::Add(unsigned value) {
    Add(value, 1);
}

void Histogram::Add(unsigned value, int count) {
    // With a maxValue of 255, a 300 is counted as 255 and has to be removed as 255, since Remove
    // ignores values outside the bins.
    if (value > m_BinCount - 1)
        value = m_BinCount - 1;
    Node* node = m_Bins[value];
    if (node == nullptr) {
        node = m_Cache[value];
        if (node == nullptr) {
            // m_Cache keeps a value's node after Unlink or Reset, so each value draws from the
            // pool once at most and m_NextFree cannot pass m_BinCount.
            node = &m_Pool[m_NextFree++];
            node->value = value;
            m_Cache[value] = node;
        }
        node->count = 0;
        Link(node);
        m_Bins[value] = node;
    }
    node->count += count;
}

void Histogram::Remove(unsigned value) {
    if (value >= m_BinCount)
        return;
    Node* node = m_Bins[value];
    if (node == nullptr || node->count == 0)
        return;
    if (--node->count == 0) {
        Unlink(node);
        m_Bins[value] = nullptr;
    }
}

// Visits only the listed nodes, so the cost follows the number of distinct values, not of bins.
void Histogram::Reset() {
    for (Node* node = m_Head; node != nullptr;) {
        Node* next = node->next;
        m_Bins[node->value] = nullptr;
        node->count = 0;
        node->previous = node->next = nullptr;
        node = next;
    }
    m_Head = m_Tail = nullptr;
}

// `n` is the number of samples held: 27 looks for the 14th smallest, 8 for the 4th. If the counts
// fall short of the rank, the largest value is the answer, or 0 when empty.
unsigned Histogram::Median(int n) const {
    const int rank = (n + 1) / 2;
    int sum = 0;
    for (const Node* node = m_Head; node != nullptr; node = node->next) {
        sum += node->count;
        if (sum >= rank)
            return node->value;
    }
    return m_Tail != nullptr ? m_Tail->value : 0;
}

unsigned Histogram::MedianMean(int n) const {
    const int rank = (n + 1) / 2;
    int sum = 0;
    for (const Node* node = m_Head; node != nullptr; node = node->next) {
        sum += node->count;
        if (sum >= rank) {
            // Equality means the sample at `rank` is the last of its value, so the next sample
            // belongs to the next node. For n = 8, four 10s and four 13s give 11, while five 10s
            // pass the rank and give 10.
            if (sum == rank && node->next != nullptr)
                return (node->value + node->next->value) / 2;
            return node->value;
        }
    }
    return m_Tail != nullptr ? m_Tail->value : 0;
}

void Histogram::Save() {
    m_SnapshotCount = 0;
    for (const Node* node = m_Head; node != nullptr; node = node->next)
        m_Snapshot[m_SnapshotCount++] = Pair{node->value, node->count};
}

void Histogram::Restore() {
    Reset();
    // The snapshot is ascending, so Link appends each value at the tail without a walk.
    for (size_t i = 0; i < m_SnapshotCount; ++i)
        Add(m_Snapshot[i].value, m_Snapshot[i].count);
}

void Histogram::DumpTable() const {
    std::printf("%u\n", m_BinCount);
    for (size_t i = 0; i < m_NextFree; ++i) {
        std::printf("%6u(%6d ), ", m_Pool[i].value, m_Pool[i].count);
        if ((i + 1) % 8 == 0)
            std::printf("\n");
    }
    std::printf("\n-----\n");
    for (unsigned bin = 0; bin < m_BinCount; ++bin) {
        if (bin % 8 == 0)
            std::printf("\n");
        const Node* node = m_Bins[bin];
        if (node != nullptr)
            std::printf("%6u(%6d ), ", node->value, node->count);
        else
            std::printf("%6u(%6d ), ", bin, 0);
    }
}

int Histogram::DumpList() const {
    int count = 0;
    for (const Node* node = m_Head; node != nullptr; node = node->next, ++count)
        std::printf("%u -> ", node->value);
    std::printf(" NULL");
    return count;
}

} // namespace MedianSort
