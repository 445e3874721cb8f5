// Compiles every providers header of the package once.
#include "zuvo_feature_wallet/src/wallet_providers.h"
