#pragma once

#include <map>
#include <set>

namespace Orvane {

// A two-way relation of keys and values: each key names at most one value and each value at most
// one key. An insertion whose key or value is already there changes nothing in the other direction.
template <typename Key, typename Value>
class bimap {
public:
    virtual ~bimap() { Clear(); }

    // Whether the pair went in both ways (false when the key or the value was already present).
    bool Insert(const Key& key, const Value& value) {
        if (!m_Forward.emplace(key, value).second)
            return false;
        return m_Backward.emplace(value, key).second;
    }
    bool FindKeys(const Value& value, std::set<Key>& keys) const {
        keys.clear();
        const auto found = m_Backward.find(value);
        if (found != m_Backward.end())
            keys.insert(found->second);
        return !keys.empty();
    }
    bool FindValues(const Key& key, std::set<Value>& values) const {
        values.clear();
        const auto found = m_Forward.find(key);
        if (found != m_Forward.end())
            values.insert(found->second);
        return !values.empty();
    }
    void Clear() {
        m_Forward.clear();
        m_Backward.clear();
    }

private:
    std::map<Key, Value> m_Forward;
    std::map<Value, Key> m_Backward;
};

} // namespace Orvane
