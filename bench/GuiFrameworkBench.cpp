// Filling the panel list with 500 rows through AddItem, beside the same 500 rows laid out once in a
// plain scrolled window of the toolkit, in a shown frame. The rows are the list's own row panels with
// a label each, made the same way on both sides. Run under xvfb-run; the ratio should stay at most 1.5.
#include "Windows/PanelList.h"
#include "Windows/PanelListItem.h"

#include "BaselineRatio.h"
#include "ShortRun.h"
#include "ToolkitStart.h"

#include <string>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Advanced::PanelListItem;

namespace {

constexpr int Rows = 500;

// The toolkit brought up once for the program, with a shown frame to hold the lists.
wxFrame* Frame() {
    static wxFrame* frame = [] {
        if (!StartToolkit("GuiFrameworkBench"))
            return static_cast<wxFrame*>(nullptr);
        auto* made = new wxFrame(nullptr, wxID_ANY, "rows", wxPoint(0, 0), wxSize(400, 500));
        made->Show();
        wxYield();
        return made;
    }();
    return frame;
}

PanelListItem* NewRow(wxWindow* parent, int i) {
    auto* row = new PanelListItem(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 40));
    new wxStaticText(row, wxID_ANY, "Implant " + std::to_string(i), wxPoint(8, 12));
    return row;
}

void FillPanelList() {
    auto* list = new PanelList(Frame(), wxID_ANY, wxVERTICAL, wxPoint(0, 0), wxSize(300, 400));
    for (int i = 0; i < Rows; ++i)
        list->AddItem(NewRow(list, i));
    // The rows laid out, as the event loop would do next.
    list->Layout();
    benchmark::DoNotOptimize(list->GetItem(Rows - 1)->GetPosition());
    list->Destroy();
}

void FillScrolledWindowBaseline() {
    auto* window = new wxScrolledWindow(Frame(), wxID_ANY, wxPoint(0, 0), wxSize(300, 400));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int i = 0; i < Rows; ++i) {
        PanelListItem* row = NewRow(window, i);
        row->Show();
        sizer->Add(row, 0, wxEXPAND | wxBOTTOM, 4);
    }
    window->SetSizer(sizer);
    window->SetScrollRate(0, 44);
    window->FitInside();
    window->Layout();
    benchmark::DoNotOptimize(sizer->GetItem(Rows - 1)->GetPosition());
    window->Destroy();
}

void PanelListAddItemBesideScrolledWindow(benchmark::State& state) {
    if (Frame() == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    RunBesideBaseline(state, FillPanelList, FillScrolledWindowBaseline, 1.5, "ratio", 2);
    state.SetItemsProcessed(state.iterations() * 2 * Rows);
}
BENCHMARK(PanelListAddItemBesideScrolledWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Apply(ShortRun);

} // namespace
