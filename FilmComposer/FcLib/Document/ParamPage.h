#pragma once

#include "FcLib/Document/ParameterFrame.h"

namespace FcLib {

// A print page: the frame at the top of a page's frames. GUI thread only.
class ParameterPage : public ParameterFrame {
public:
    explicit ParameterPage(DeleterOwner<ParameterFrame>* parent = nullptr);
    ~ParameterPage() override;

    void Accept(ParamProcessor& processor) override;
};

} // namespace FcLib
