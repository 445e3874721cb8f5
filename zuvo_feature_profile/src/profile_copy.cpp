#include "zuvo_feature_profile/src/profile_copy.h"

#include "zuvo_core/src/fa.h"

#include <cmath>

namespace zuvo::feature::profile {

int ProfileCopy::hours(int minutes) {
    if (minutes > 0 && minutes < 60) {
        return 1;
    }
    return int(std::lround(minutes / 60.0));
}

QString ProfileCopy::watched(int courseMinutes, int watchedMinutes) {
    return core::Fa::number(hours(watchedMinutes)) + QStringLiteral(" از ") +
           core::Fa::counted(hours(courseMinutes), QStringLiteral("ساعت"));
}

} // namespace zuvo::feature::profile
