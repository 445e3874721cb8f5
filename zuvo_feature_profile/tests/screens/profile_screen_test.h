#pragma once

// A screen test of one of the profile package's views.
#include "zuvo_feature_profile/src/register.h"
#include "zuvo_testing/support/screens/view_screen_base.h"

namespace zuvo::testing {

class ProfileScreenTest : public ViewScreenBase {
protected:
    ProfileScreenTest()
        : ViewScreenBase({&zuvo::feature::profile::registerQmlModule},
                         "import Zuvo.Feature.Profile\n") {}
};

} // namespace zuvo::testing
