#pragma once

#include <QString>

namespace zuvo::feature::profile {

class ProfileCopy {
public:
    // "<watched hours> از <course hours> ساعت": 1 to 59 minutes count as one hour, else the
    // minutes over 60 rounded half away from zero.
    static QString watched(int courseMinutes, int watchedMinutes);
    static int hours(int minutes);
};

} // namespace zuvo::feature::profile
