#pragma once

#include <map>

namespace Orvane {

// Makes a product by key through the creation function registered for the key.
template <typename ProductT, typename KeyT, typename CreatorT = ProductT* (*)()> class Factory {
public:
    virtual ~Factory() = default;

    // One function per key: a second registration answers false and the first stays. A null
    // function is refused.
    bool Register(const KeyT& key, CreatorT creator) {
        return creator != nullptr && m_Creators.emplace(key, creator).second;
    }
    bool IsRegistered(const KeyT& key) const { return m_Creators.find(key) != m_Creators.end(); }
    // What the registered function makes; null when none is registered (or it makes nothing).
    ProductT* Create(const KeyT& key) const {
        const auto found = m_Creators.find(key);
        return found != m_Creators.end() ? found->second() : nullptr;
    }

private:
    std::map<KeyT, CreatorT> m_Creators;
};

} // namespace Orvane
