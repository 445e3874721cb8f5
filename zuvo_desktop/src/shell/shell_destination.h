#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::desktop {

// The sidebar's groups, in their order.
class ZuvoShellNavGroup {
public:
    enum Value { main, shop, account };

    constexpr ZuvoShellNavGroup(Value v = main) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // The group's heading.
    QString label() const;

private:
    Value value_;
};

// The ten sidebar destinations, in their order (primary + 1..9 jump to the first nine).
class ZuvoShellDestination {
public:
    enum Value {
        dashboard,
        myCourses,
        courses,
        parts,
        cart,
        blog,
        wallet,
        profile,
        support,
        contact
    };
    static constexpr int count = 10;

    constexpr ZuvoShellDestination(Value v = dashboard) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }
    static QList<ZuvoShellDestination> all();

    QString label() const;
    // The Material Icons code point, and its name where the font has one for it.
    char32_t iconCodePoint() const;
    std::optional<QString> iconName() const;
    QString route() const;
    ZuvoShellNavGroup group() const;
    // The top bar's lines on the destination's own page.
    QString pageTitle() const;
    QString pageSubtitle() const;

private:
    Value value_;
};

// The user card's actions; the menu lists all but `signIn`, which only a guest's card sends.
class ZuvoShellAccountAction {
public:
    enum Value { editProfile, orders, appearance, downloads, privacy, signOut, signIn };

    constexpr ZuvoShellAccountAction(Value v) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }
    // The menu's items, in their order.
    static QList<ZuvoShellAccountAction> menu();

    QString label() const;
    // None for sign-out.
    std::optional<QString> route() const;

private:
    Value value_;
};

} // namespace zuvo::desktop
