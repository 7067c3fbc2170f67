#pragma once

#include "API_Table.h"

// The five table holders of the process. Members go in reverse order, so the tables are deleted
// IPPS, IPPCC, IPPCV, IPPJ, IPPI.
class API_Singletons {
private:
    API_Singleton<API_IPPI> ippi;
    API_Singleton<API_IPPJ> ippj;
    API_Singleton<API_IPPCV> ippcv;
    API_Singleton<API_IPPCC> ippcc;
    API_Singleton<API_IPPS> ipps;
};
