// Compiles every providers header of the package once.
#include "zuvo_feature_support/src/support_providers.h"
