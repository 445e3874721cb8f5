// Compiles every providers header of the package once.
#include "zuvo_feature_dashboard/src/banner_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_controller.h"
#include "zuvo_feature_dashboard/src/dashboard_providers.h"
#include "zuvo_feature_dashboard/src/workshop_controller.h"
