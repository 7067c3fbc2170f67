/*
 * Installs itself as the source of views on construction, then builds fakes on request, handing
 * ownership to the caller and keeping plain pointers for tests.
 */
#include "FakeViewFactory.h"

#include "FakeView2D.h"
#include "FakeView3D.h"
#include "Visualization/Context/VisualizationServices.h"

FakeViewFactory::FakeViewFactory() : m_Installation(Visualization::Services::Views().Install(this)) {}

FakeViewFactory::~FakeViewFactory() {
    // Released before the members go, so the lists still exist while the factory is being
    // withdrawn.
    m_Installation.Release();
}

std::unique_ptr<View2D> FakeViewFactory::CreateView2D(const VisuViewInfo& info, VisuLayout& layout) {
    // Refused kinds are not recorded either.
    if (refused.count(info.GetPipelineType()) != 0)
        return nullptr;
    auto view = std::make_unique<FakeView2D>(info, &layout);
    views2D.push_back(view.get());
    return view;
}

std::unique_ptr<View3D> FakeViewFactory::CreateView3D(const VisuViewInfo& info, VisuLayout& layout) {
    if (refused.count(info.GetPipelineType()) != 0)
        return nullptr;
    auto view = std::make_unique<FakeView3D>(info, &layout);
    views3D.push_back(view.get());
    return view;
}
