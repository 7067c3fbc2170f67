/*
 * Default answers for a handler that overrides nothing; only RecreateViewWindow forwards, through
 * the virtual CreateViewWindow, so an application's override takes effect there too.
 */
#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"

bool CVisuLayoutCallbackHandler::QueryFirst(int) {
    return true;
}

bool CVisuLayoutCallbackHandler::QuerySecond(int) {
    return false;
}

bool CVisuLayoutCallbackHandler::CreateViewWindow(VisuViewInfo, int) {
    return true;
}

bool CVisuLayoutCallbackHandler::OnViewEvent(VisuViewInfo, int) {
    return true;
}

bool CVisuLayoutCallbackHandler::RecreateViewWindow(VisuViewInfo view) {
    return CreateViewWindow(view, 0);
}
