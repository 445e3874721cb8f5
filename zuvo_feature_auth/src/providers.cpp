// Compiles every providers header of the package once.
#include "zuvo_feature_auth/src/auth_providers.h"
