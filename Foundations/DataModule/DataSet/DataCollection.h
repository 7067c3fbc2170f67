#pragma once

#include <cstddef>
#include <set>
#include <type_traits>

namespace Orvane::DataModule {

// The set of row, table or relation pointers through which the data-set model hands its objects
// around. No duplicates, ordered by the objects' addresses (so the order carries no meaning and
// can differ between runs), with one built-in cursor. It owns nothing: clearing or destroying it
// deletes no element; only DeleteAll does, for the tables and data sets that own their elements.
//
// The cursor walk (GetFirst, then GetNext until null) is one walk at a time per collection;
// ForEach and the range-for iteration use a position of their own and leave the cursor alone.
template <typename T> class DataCollection {
    static_assert(std::is_pointer_v<T>, "a collection holds pointers");

public:
    using Elements = std::set<T>;
    using const_iterator = typename Elements::const_iterator;

    // The visitor that ForEach drives.
    class CallbackHandler {
    public:
        virtual ~CallbackHandler() = default;
        // Whether the walk goes on.
        virtual bool Handle(T element) = 0;
    };

    DataCollection() : m_Cursor(m_Elements.end()) {}
    // Copies hold the same elements, with their own cursor at the end.
    DataCollection(const DataCollection& other) : m_Elements(other.m_Elements), m_Cursor(m_Elements.end()) {}
    DataCollection& operator=(const DataCollection& other) {
        if (this != &other) {
            m_Elements = other.m_Elements;
            m_Cursor = m_Elements.end();
        }
        return *this;
    }
    virtual ~DataCollection() = default;

    // False for a null element and for one already present; nothing changes then.
    bool Add(T element) { return element != nullptr && m_Elements.insert(element).second; }
    bool Remove(T element) {
        const auto found = m_Elements.find(element);
        if (found == m_Elements.end()) {
            return false;
        }
        // A walk in progress goes on after the removed element instead of running off the set.
        if (m_Cursor == found) {
            ++m_Cursor;
        }
        m_Elements.erase(found);
        return true;
    }
    bool Contains(T element) const { return m_Elements.find(element) != m_Elements.end(); }
    std::size_t GetCount() const { return m_Elements.size(); }
    bool IsEmpty() const { return m_Elements.empty(); }

    void Clear() {
        m_Elements.clear();
        m_Cursor = m_Elements.end();
    }
    // Deletes every element through its virtual destructor, then empties the collection.
    void DeleteAll() {
        Elements elements;
        elements.swap(m_Elements);
        m_Cursor = m_Elements.end();
        for (T element : elements) {
            delete element;
        }
    }

    // The first element, the cursor then on the one after it; null for an empty collection.
    T GetFirst() {
        m_Cursor = m_Elements.begin();
        return GetNext();
    }
    // The element under the cursor, the cursor moving on; null at the end.
    T GetNext() {
        if (m_Cursor == m_Elements.end()) {
            return nullptr;
        }
        return *m_Cursor++;
    }
    // The same walk under the names its first users gave it.
    T First() { return GetFirst(); }
    T Next() { return GetNext(); }

    // Calls the handler on each element in order until one answers false; answers the last
    // answer, true for an empty collection.
    bool ForEach(CallbackHandler& handler) const {
        for (T element : m_Elements) {
            if (!handler.Handle(element)) {
                return false;
            }
        }
        return true;
    }

    const_iterator begin() const { return m_Elements.begin(); }
    const_iterator end() const { return m_Elements.end(); }

private:
    Elements m_Elements;
    typename Elements::iterator m_Cursor;
};

} // namespace Orvane::DataModule
