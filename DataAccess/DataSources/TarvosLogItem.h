/*
 * Holds the answer for one stored object as a type number and four texts, set at construction and
 * changed afterwards only by assigning a whole item.
 */
#pragma once

#include <cstdint>

#include <wx/string.h>

// What the archive server answered for one stored object.
using TarvosLogItemType = int32_t;

class TarvosLogItem {
public:
    // The values index the name table of GetTypeName, so a new one needs its name at the same
    // position there. As the type is a plain int32_t, an item can also hold a number outside this
    // list.
    enum : TarvosLogItemType { Volume = 0, Study = 1, Analysis3D = 2, PresentationState = 3, Image = 4, CrossSection = 5 };

    TarvosLogItem(TarvosLogItemType type, const wxString& errorCode, const wxString& errorMessage,
                  const wxString& fullPath, const wxString& instanceInternalID);
    virtual ~TarvosLogItem() = default;
    // Declaring the copies and the destructor leaves the class without implicit moves, so moving
    // an item copies its texts.
    TarvosLogItem(const TarvosLogItem&) = default;
    TarvosLogItem& operator=(const TarvosLogItem&) = default;

    // "volume" ... "crosssection"; empty for a type outside the table.
    wxString GetTypeName() const;
    static wxString GetTypeName(TarvosLogItemType type);

    TarvosLogItemType GetType() const { return m_Type; }
    const wxString& GetErrorCode() const { return m_ErrorCode; }
    const wxString& GetErrorMessage() const { return m_ErrorMessage; }
    const wxString& GetFullPath() const { return m_FullPath; }
    const wxString& GetInstanceInternalID() const { return m_InstanceInternalID; }

private:
    TarvosLogItemType m_Type;
    wxString m_ErrorCode;
    wxString m_ErrorMessage;
    wxString m_FullPath;
    wxString m_InstanceInternalID;
};
