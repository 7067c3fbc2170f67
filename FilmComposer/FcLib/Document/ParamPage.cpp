#include "FcLib/Document/ParamPage.h"

namespace FcLib {

ParameterPage::ParameterPage(DeleterOwner<ParameterFrame>* parent) : ParameterFrame(parent) {}

ParameterPage::~ParameterPage() = default;

void ParameterPage::Accept(ParamProcessor& processor) {
    processor.VisitPage(this);
}

} // namespace FcLib
