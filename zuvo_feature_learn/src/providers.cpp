// Compiles every providers header of the package once.
#include "zuvo_feature_learn/src/learn_providers.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_feature_learn/src/study_controller.h"
#include "zuvo_feature_learn/src/study_providers.h"
