// Compiles every providers header of the package once.
#include "zuvo_feature_catalog/src/catalog_providers.h"
