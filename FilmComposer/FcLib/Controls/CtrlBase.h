#pragma once

#include <algorithm>
#include <vector>

#include "FcLib/Data/DataObserver.h"
#include "FcLib/Data/TimeStamper.h"
#include "FcLib/Document/Deleter.h"
#include "FcLib/Document/DeleterOwner.h"
#include "FcLib/Document/IDelete.h"

namespace FcLib {

// The children of a control, in display, hit-test and visiting order; the node owns them.
template <class T> class NTree : public IUnlinker<T> {
public:
    NTree() = default;
    NTree(const NTree&) = delete;
    NTree& operator=(const NTree&) = delete;
    ~NTree() override { DeleteChildren(); }

    // Removes every occurrence of the child, keeping the others' order; the child is not deleted.
    void Unlink(T* child) override {
        m_Children.erase(std::remove(m_Children.begin(), m_Children.end(), child), m_Children.end());
    }
    void AppendChild(T* child) { m_Children.push_back(child); }
    // Inserts before the index (at the end past the last).
    void InsertChild(size_t index, T* child) {
        m_Children.insert(
            m_Children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_Children.size())), child);
    }
    bool HasChild(const T* child) const {
        return std::find(m_Children.begin(), m_Children.end(), child) != m_Children.end();
    }
    size_t GetChildCount() const { return m_Children.size(); }
    T* GetChild(size_t index) const { return m_Children.at(index); }
    const std::vector<T*>& GetChildren() const { return m_Children; }

protected:
    // The sequence is taken out of the node first: a child that unlinks itself from its parent while
    // it is deleted finds nothing to remove.
    void DeleteChildren() {
        std::vector<T*> children;
        children.swap(m_Children);
        for (T* child : children)
            delete child;
    }

    std::vector<T*> m_Children;
};

// A control: a watcher of the document node it shows (none for tool-bar controls), itself watched by
// hosts and other controls, stamped when what it shows changes, told of data changes, active while
// its tool bar shows, scaled from document units to drawing units. GUI thread only.
template <class T>
class CtrlBase : public NTree<T>, public IDelete, public Deleter, public TimeStamper, public DataObserver {
public:
    explicit CtrlBase(Deleter* node) : IDelete(node) {}

    // Stores the scale, then scales every child.
    virtual void SetScale(double x, double y) {
        m_ScaleX = x;
        m_ScaleY = y;
        for (T* child : std::vector<T*>(this->m_Children))
            child->SetScale(x, y);
    }
    double GetScaleX() const { return m_ScaleX; }
    double GetScaleY() const { return m_ScaleY; }
    bool IsActive() const { return m_Active; }

    // The watched node goes: so does the control.
    void OnSubjectDeleted() override { delete this; }
    void Refresh() override {
        ForEachWatcher([](IDelete& watcher) { watcher.Refresh(); });
    }
    void OnSubjectChanged(Deleter*) override {}
    void OnChildAdded(Deleter*) override {}
    void OnSubjectNotify() override {}
    void OnDataChanged(int, int, int) override {}

protected:
    bool m_Active = false;
    double m_ScaleX = 1.0;
    double m_ScaleY = 1.0;
};

} // namespace FcLib
