// Compiles every providers header of the package once.
#include "zuvo_feature_dashboard/src/banner_providers.h"
#include "zuvo_feature_dashboard/src/home_providers.h"
#include "zuvo_feature_dashboard/src/home_screen.h"
#include "zuvo_feature_dashboard/src/workshop_providers.h"
