#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zuvo::domain {

class AppUpdateVerdict {
public:
    enum Value { upToDate, updateAvailable, updateRequired, unknown };

    constexpr AppUpdateVerdict(Value v = unknown) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

private:
    Value value_;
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
