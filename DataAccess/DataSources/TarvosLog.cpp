#include "DataSources/TarvosLog.h"

void TarvosLog::Add(const TarvosLogItem& item) {
    m_Items.push_back(item);
}

void TarvosLog::Clear() {
    m_Items.clear();
}

namespace {

wxString Escaped(const wxString& text) {
    wxString out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

} // namespace

wxString TarvosLog::ToXml() const {
    wxString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><importedResult>";
    for (const TarvosLogItem& item : m_Items) {
        xml += "<Item type=\"" + Escaped(item.GetTypeName()) + "\" errorCode=\"" + Escaped(item.GetErrorCode()) +
               "\" errorMessage =\"" + Escaped(item.GetErrorMessage()) + "\" fullPath=\"" +
               Escaped(item.GetFullPath()) + "\" instanceInternalID=\"" + Escaped(item.GetInstanceInternalID()) +
               "\"/>";
    }
    xml += "</importedResult>";
    return xml;
}

TarvosLog& TarvosLog::GetImportReport() {
    static TarvosLog report;
    return report;
}
