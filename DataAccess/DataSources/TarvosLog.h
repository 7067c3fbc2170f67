#pragma once

#include "DataSources/TarvosLogItem.h"

#include <vector>

// The outcomes of the objects stored on the archive server, in the order they were stored.
class TarvosLog {
public:
    TarvosLog() = default;
    virtual ~TarvosLog() = default;

    void Add(const TarvosLogItem& item);
    void Clear();
    const std::vector<TarvosLogItem>& GetItems() const { return m_Items; }

    // The report as one line of XML (root `importedResult`, one `Item` element per outcome); written
    // through the XML library, so the text stays well-formed whatever a server message or a path holds.
    wxString ToXml() const;

    // The one report of the process; nothing clears it, so it holds every import since start.
    static TarvosLog& GetImportReport();

private:
    std::vector<TarvosLogItem> m_Items;
};
