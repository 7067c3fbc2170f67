#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::ObjectsIO {

// An ordered tree of values: one root position, ordered children at every position. The tree owns its
// positions; copying a tree copies the positions and the values (shared pointers stay shared).
template <typename T> class NTree {
public:
    class Position {
    public:
        T& Value() { return m_Value; }
        const T& Value() const { return m_Value; }
        Position* Parent() const { return m_Parent; }
        std::size_t ChildCount() const { return m_Children.size(); }
        Position* Child(std::size_t index) const { return index < m_Children.size() ? m_Children[index].get() : nullptr; }

    private:
        friend class NTree;
        Position(const T& value, Position* parent) : m_Value(value), m_Parent(parent) {}
        T m_Value;
        Position* m_Parent;
        std::vector<std::unique_ptr<Position>> m_Children;
    };

    NTree() = default;
    NTree(const NTree& other) { *this = other; }
    NTree& operator=(const NTree& other) {
        if (this != &other) {
            Clear();
            if (other.m_Root) {
                // Without recursion: trees read from outside documents may be deep.
                std::vector<std::pair<const Position*, Position*>> pending{
                    {other.m_Root.get(), InsertRoot(other.m_Root->m_Value)}};
                while (!pending.empty()) {
                    const auto [from, to] = pending.back();
                    pending.pop_back();
                    for (const auto& child : from->m_Children) {
                        pending.emplace_back(child.get(), AppendChild(to, child->m_Value));
                    }
                }
            }
        }
        return *this;
    }
    NTree(NTree&&) noexcept = default;
    NTree& operator=(NTree&& other) noexcept {
        if (this != &other) {
            Clear();
            m_Root = std::move(other.m_Root);
        }
        return *this;
    }
    ~NTree() { Clear(); }

    bool Empty() const { return !m_Root; }
    Position* Root() const { return m_Root.get(); }
    // Takes the positions apart bottom up, so that a deep tree does not unwind recursively.
    void Clear() {
        std::vector<std::unique_ptr<Position>> pending;
        if (m_Root) {
            pending.push_back(std::move(m_Root));
        }
        while (!pending.empty()) {
            std::unique_ptr<Position> position = std::move(pending.back());
            pending.pop_back();
            for (auto& child : position->m_Children) {
                pending.push_back(std::move(child));
            }
        }
    }

    // Replaces the whole tree by one root position.
    Position* InsertRoot(const T& value) {
        m_Root.reset(new Position(value, nullptr));
        return m_Root.get();
    }
    Position* AppendChild(Position* parent, const T& value) {
        parent->m_Children.emplace_back(new Position(value, parent));
        return parent->m_Children.back().get();
    }

    // Every position, each before its children, children in order.
    std::vector<Position*> PrefixOrder() const {
        std::vector<Position*> order;
        std::vector<Position*> pending;
        if (m_Root) {
            pending.push_back(m_Root.get());
        }
        while (!pending.empty()) {
            Position* position = pending.back();
            pending.pop_back();
            order.push_back(position);
            for (auto child = position->m_Children.rbegin(); child != position->m_Children.rend(); ++child) {
                pending.push_back(child->get());
            }
        }
        return order;
    }
    std::size_t Size() const { return PrefixOrder().size(); }

private:
    std::unique_ptr<Position> m_Root;
};

} // namespace Orvane::ObjectsIO
