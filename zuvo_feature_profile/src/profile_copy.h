#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace zuvo::feature::profile {

class ProfileCopy {
public:
    // "<watched hours> از <course hours> ساعت": 1 to 59 minutes count as one hour, else the
    // minutes over 60 rounded half away from zero.
    static QString watched(int courseMinutes, int watchedMinutes);
    static int hours(int minutes);
    // The hero's name: the trimmed name, or the generic learner name when blank.
    static QString displayName(const std::optional<QString>& name);
    // "<tier> · عضویت از <month year>"; a blank tier reads as the plain learner label.
    static QString subtitle(const std::optional<QDateTime>& memberSince, const QString& tier);
};

// The profile page's tabs, in strip order; the key is the location's `tab` value.
enum class ProfileTab { badges, appearance, notifications };

struct ProfileTabs {
    static QString key(ProfileTab tab);
    static QString label(ProfileTab tab);
    // The tab named by `key`; badges for none or an unknown key.
    static ProfileTab of(const std::optional<QString>& key);
};

} // namespace zuvo::feature::profile
