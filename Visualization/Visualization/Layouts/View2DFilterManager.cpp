/*
 * Gives each item of a 2D view list a filter of its own and turns key presses into changes of
 * blend factor and filter parameters. Items reach CreateFilter by two ways: a loop in the
 * constructor takes those already there, the list's ItemShown signal brings the later ones. A key
 * press touches no filter directly: it emits on the shared CVisuManager, to whose signals the
 * filters were connected at their creation. Updates are chained through AddDependency, the list
 * depending on the manager and the manager on its filters, until an item's destruction takes its
 * filter out again.
 */
#include "Visualization/Layouts/View2DFilterManager.h"

#include "VisuCore/Enums/FilterType.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Layouts/View2DFilter.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DListItem.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <map>

namespace {

// Flips at every space press of any view, whatever the filter kind.
bool presetSwitch = false;

} // namespace

class View2DFilterManager::Pimpl : public VisuObject {
public:
    Pimpl(View2DFilterManager& o, View2DList* l)
        : owner(o), list(l), blendFactor(CVisuPreferences::Instance().GetCurrentFilterBlend()) {}
    ~Pimpl() override = default;

    void OnItemShown(View2DListItem* item) { CreateFilter(item); }

    void CreateFilter(View2DListItem* item) {
        // At most one filter per item: an item reported again keeps its filter and is not
        // connected a second time.
        if (item == nullptr || filters.count(item) != 0)
            return;
        auto filter = std::make_unique<View2DFilter>();
        owner.NamedValue.Connect(filter.get(), &View2DFilter::SetNamedValue);
        owner.AddDependency(filter.get());
        // ImageChanged tells only of later images, so the present one is handed over first.
        filter->SetInput(item->GetImage());
        item->ImageChanged.Connect(filter.get(), &View2DFilter::SetInput);
        // DropFilteredImage takes no argument, so every change of state drops the filtered image,
        // whatever the new state is.
        list->InteractionStateChanged.Connect(filter.get(), &View2DFilter::DropFilteredImage);
        item->ItemDestroyed.Connect(this, &Pimpl::OnItemDestroyed);
        if (CVisuManager::Exists()) {
            const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
            manager->BlendFactorChanged.Connect(filter.get(), &View2DFilter::SetBlendFactor);
            manager->FilterParametersChanged.Connect(filter.get(), &View2DFilter::SetParameters);
        }
        filters.emplace(item, std::move(filter));
    }

    void OnItemDestroyed() {
        // The sender serves only as the key of the map; nothing is called on it, as it is being
        // destroyed.
        const auto found = filters.find(static_cast<View2DListItem*>(static_cast<VisuObject*>(GetSender())));
        if (found == filters.end())
            return;
        // Before the erase, which frees the filter the dependency points to.
        owner.RemoveDependency(found->second.get());
        filters.erase(found);
    }

    View2DFilterManager& owner;
    View2DList* list;
    // The running value of the keys; after construction only OnKeyDown changes it.
    float blendFactor;
    std::map<View2DListItem*, std::unique_ptr<View2DFilter>> filters;
};

View2DFilterManager::View2DFilterManager(View2DList* list) : m_Pimpl(std::make_unique<Pimpl>(*this, list)) {
    if (list == nullptr)
        return;
    list->ItemShown.Connect(m_Pimpl.get(), &Pimpl::OnItemShown);
    for (int index = 0; index < list->GetItemCount(); ++index)
        m_Pimpl->CreateFilter(list->GetItem(index));
    list->AddDependency(this);
    // Nothing else registers the manager, and without it its keys would reach nobody.
    list->AddInputHandler(this, 0);
}

View2DFilterManager::~View2DFilterManager() {
    if (Visualization::Core::InputEventDispatcher* dispatcher = GetDispatcher())
        dispatcher->RemoveHandler(this);
    // The filters go while the manager they are registered with is still whole.
    m_Pimpl->filters.clear();
}

float View2DFilterManager::GetBlendFactor() const {
    return m_Pimpl->blendFactor;
}

std::string View2DFilterManager::PresetFor(int filterType, bool second) {
    if (filterType == FilterType::FILTER_JIM)
        return second ? R"(<Params band0="1.7" band1="0.4" band2="5.7" band3="0.3" band4="10.675" band5="1.0"/>)"
                      : R"(<Params band0="4.7" band1="1.4" band2="1.0" band3="1.3" band4="0.675" band5="10.0"/>)";
    if (filterType == FilterType::FILTER_ANTIGAUSSIAN)
        return second ? R"(<Params K="5" Sigma="0.8"/>)" : R"(<Params K="2" Sigma="0.7"/>)";
    return {};
}

// Plus and minus are consumed even at the bounds, where the unchanged factor is sent again. From
// 0.95 a plus gives 1.05, a second plus stays at 1.05, and a minus leads back to 0.95.
bool View2DFilterManager::OnKeyDown(signed char key) {
    Pimpl& p = *m_Pimpl;
    const auto sendBlend = [&p] {
        if (CVisuManager::Exists())
            CVisuManager::Instance()->BlendFactorChanged.Emit(CVisuManager::Instance().get(), p.blendFactor);
    };
    switch (key) {
    case '+':
        // The bound is tested before the step: the factor may end a hair above 1 (or below 0), and the
        // filters clamp it.
        if (p.blendFactor < 1.0)
            p.blendFactor = static_cast<float>(static_cast<double>(p.blendFactor) + 0.1);
        sendBlend();
        return true;
    case '-':
        if (p.blendFactor > 0.0)
            p.blendFactor = static_cast<float>(static_cast<double>(p.blendFactor) - 0.1);
        sendBlend();
        return true;
    case ' ': {
        const std::string preset = PresetFor(CVisuPreferences::Instance().GetCurrentFilterType(), presetSwitch);
        if (!preset.empty() && CVisuManager::Exists())
            CVisuManager::Instance()->FilterParametersChanged.Emit(CVisuManager::Instance().get(), preset);
        presetSwitch = !presetSwitch;
        return false;
    }
    default:
        return false;
    }
}
