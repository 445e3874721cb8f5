#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

ZUVO_ENUM_MEMBERS(AppUpdateVerdict, upToDate, updateAvailable, updateRequired, unknown)
class AppUpdateVerdict : public DomainEnum<enums::AppUpdateVerdict, AppUpdateVerdict> {
public:
    using DomainEnum::DomainEnum;
    static constexpr bool hasTexts = false;
    static constexpr Value initial = unknown;
};

// The outcome of the version check.
struct AppVersionStatus {
    AppUpdateVerdict verdict{};
    std::optional<QString> notes{};
    std::optional<QString> url{};

    // Required wins, then available; an absent flag otherwise leaves it unknown.
    static AppVersionStatus fromFlags(std::optional<bool> updateAvailable,
                                      std::optional<bool> updateRequired,
                                      std::optional<QString> notes, std::optional<QString> url);
    // Where to get the update, when it is an http(s) link.
    std::optional<QUrl> updateLink() const;
};

} // namespace zuvo::domain
