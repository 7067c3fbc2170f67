#pragma once

namespace FcLib {

class Deleter;

// A watcher of one document node (the controls of the control tree): told when the node goes or
// changes. Registered with the node's Deleter from construction until Detach or the node's end.
// GUI thread only.
class IDelete {
public:
    // Registers with the node's deleter unless it is null.
    explicit IDelete(Deleter* deleter = nullptr);
    IDelete(const IDelete&) = delete;
    IDelete& operator=(const IDelete&) = delete;

    virtual void OnSubjectDeleted() = 0;
    virtual ~IDelete();
    virtual void Refresh() = 0;
    virtual void OnSubjectChanged(Deleter* changed) = 0;
    virtual void OnChildAdded(Deleter* child) = 0;
    virtual void OnSubjectNotify() = 0;
    virtual void OnSubjectNotify2(void* first, void* second);

    // Unregisters from the deleter, when registered.
    void Detach();
    Deleter* GetDeleter() const { return m_Deleter; }

private:
    friend class Deleter;
    Deleter* m_Deleter = nullptr;
};

} // namespace FcLib
