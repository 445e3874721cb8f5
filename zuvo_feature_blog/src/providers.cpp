// Compiles every providers header of the package once.
#include "zuvo_feature_blog/src/blog_providers.h"
