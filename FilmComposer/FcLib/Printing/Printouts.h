#pragma once

#include <memory>
#include <vector>

#include <wx/print.h>

#include "FcLib/Data/DataObserver.h"
#include "FcLib/Printing/PageBuilder.h"
#include "FcLib/Printing/PrintProcessor.h"

namespace FcLib {

class ChosenPrintFile;
class CtrlRoot;
class DataObjectPool;
class ParameterRoot;

// The page observer of a control tree built only to be printed: it hears nothing.
class Dummy : public DataObserver {
public:
    void OnDataChanged(int, int, int) override {}
};

// The printout of a film composer control tree: one printed sheet per page control, each drawn at the
// printer's resolution through the job's image cache, in colour or not as the print data say. A page
// whose drawing fails is logged and left as far as it got; the job goes on. GUI thread.
class BasePrintout : public wxPrintout {
public:
    explicit BasePrintout(wxPrinter* printer);
    ~BasePrintout() override;

    // True while the tree has at least that many pages (numbered from 1).
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    // Pages 1 to the tree's page count, all of them chosen.
    void GetPageInfo(int* minPage, int* maxPage, int* selectedFrom, int* selectedTo) override;
    // Keeps every page of the tree in the toolkit's print job, whatever range its dialog chose, and the
    // file the job prints into, when it prints into one, as it was until the job has printed.
    void OnBeginPrinting() override;
    // Where the toolkit's job is to keep the file it prints into (the runner's); none, not kept.
    void SetChosenFile(ChosenPrintFile* chosen) { m_ChosenFile = chosen; }
    virtual CtrlRoot* GetCtrlRoot() = 0;

    // Whether the pages printed so far were drawn in colour (the print data's setting when each was).
    bool LastPageInColour() const { return m_LastColour; }

protected:
    PrintImageCache m_ImageCache;
    wxPrinter* m_Printer;

private:
    bool m_LastColour = true;
    ChosenPrintFile* m_ChosenFile = nullptr;
};

// Prints a control tree that exists already (not owned).
class PPP : public BasePrintout {
public:
    PPP(CtrlRoot* root, wxPrinter* printer) : BasePrintout(printer), m_CtrlRoot(root) {}
    CtrlRoot* GetCtrlRoot() override { return m_CtrlRoot; }

private:
    CtrlRoot* m_CtrlRoot;
};

// Composes the page layouts for the printer's sheet and prints them: the document and its control tree
// are built when the framework prepares the job, for the page size it chose.
class AdvPrintout : public BasePrintout {
public:
    AdvPrintout(const std::vector<PageLayout>* layouts, DataObjectPool* pool, wxPrinter* printer);
    // The control tree first, then the document.
    ~AdvPrintout() override;

    void OnPreparePrinting() override;
    CtrlRoot* GetCtrlRoot() override { return m_CtrlRoot; }
    const std::shared_ptr<ParameterRoot>& GetDocument() const { return m_ParameterRoot; }

private:
    std::shared_ptr<ParameterRoot> m_ParameterRoot;
    const std::vector<PageLayout>* m_Layouts;
    CtrlRoot* m_CtrlRoot = nullptr;
    DataObjectPool* m_Pool;
    Dummy m_Observer;
};

} // namespace FcLib
