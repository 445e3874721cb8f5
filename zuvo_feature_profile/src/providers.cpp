// Compiles every providers header of the package once.
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
