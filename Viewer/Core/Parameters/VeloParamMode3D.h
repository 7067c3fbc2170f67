#pragma once

#include "Core/Config/VeloParameter.h"

// The 3D mode of a view (notification 0; parameter-set code 4). The meanings of the auxiliary number
// and the flags are those its senders and handlers give them; the section only carries them.
class VeloParamMode3D : public VeloParameter {
public:
    VeloParamMode3D();
    // The auxiliary number is 0.
    VeloParamMode3D(int mode, int secondMode, bool flag, bool secondFlag);
    // The section name of the other; its values when it is a 3D mode, else zeros.
    explicit VeloParamMode3D(const VeloParameter& other);

    // All five values, exactly.
    bool operator==(const VeloParamMode3D& other) const;
    bool operator!=(const VeloParamMode3D& other) const { return !(*this == other); }

    int m_Mode = 0;
    int m_Auxiliary = 0;
    int m_SecondMode = 0;
    bool m_Flag = false;
    bool m_SecondFlag = false;
};
