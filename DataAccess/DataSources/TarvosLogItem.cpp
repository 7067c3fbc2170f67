/*
 * Keeps one outcome and finds its type's name by position in a table, whose order must follow the
 * enumerators in the header.
 */
#include "DataSources/TarvosLogItem.h"

TarvosLogItem::TarvosLogItem(TarvosLogItemType type, const wxString& errorCode, const wxString& errorMessage,
                             const wxString& fullPath, const wxString& instanceInternalID)
    : m_Type(type), m_ErrorCode(errorCode), m_ErrorMessage(errorMessage), m_FullPath(fullPath),
      m_InstanceInternalID(instanceInternalID) {}

wxString TarvosLogItem::GetTypeName() const {
    return GetTypeName(m_Type);
}

wxString TarvosLogItem::GetTypeName(TarvosLogItemType type) {
    static const char* const names[] = {"volume", "study", "analysis3d", "presentationstate", "image", "crosssection"};
    // The bound follows the table's length: with six names, 5 gives "crosssection", while 6 and -1
    // give an empty string.
    if (type < 0 || type >= static_cast<TarvosLogItemType>(sizeof names / sizeof names[0]))
        return wxString();
    return wxString::FromUTF8(names[type]);
}
