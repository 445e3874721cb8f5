// Compiles every providers header of the package once.
#include "zuvo_feature_parts/src/part_detail_controller.h"
#include "zuvo_feature_parts/src/parts_controller.h"
#include "zuvo_feature_parts/src/parts_providers.h"
