#include "Codec/NxCodecProgress.h"

bool NxCodecProgress::OnProgress(int) {
    return true;
}
