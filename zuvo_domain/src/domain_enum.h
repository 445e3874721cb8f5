#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

namespace zuvo::domain {

// A member of a domain enumeration and a text that stands for it (empty: none).
template <typename V> struct EnumText {
    V member;
    QStringView text{};
};

namespace detail {
template <typename M>
concept HasFallback = requires {
    M::fallback;
};
template <typename M>
concept HasInitial = requires {
    M::initial;
};
} // namespace detail

// The shape every domain enumeration shares. `Members` declares the plain `enum Value`, the
// table `texts` (every member at least once, in declaration order; a member's first text is
// its own, any later one is read as it too) and, where texts are read, the `fallback` that
// any other text reads as. The default member is `initial`, else the fallback; without
// either there is no default.
//
//     namespace members {
//     struct PostKind {
//         enum Value { text, video, unknown };
//         static constexpr EnumText<Value> texts[]{{text, u"text"}, {video, u"video"}, {unknown}};
//         static constexpr Value fallback = unknown;
//     };
//     }
//     class PostKind : public DomainEnum<PostKind, members::PostKind> {
//     public:
//         using DomainEnum::DomainEnum;
//     };
template <typename Self, typename Members> class DomainEnum : public Members {
public:
    using Value = typename Members::Value;

private:
    static constexpr Value defaultMember() {
        if constexpr (detail::HasInitial<Members>) {
            return Members::initial;
        } else {
            return Members::fallback;
        }
    }
    static constexpr bool firstAt(std::size_t i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (Members::texts[j].member == Members::texts[i].member) {
                return false;
            }
        }
        return true;
    }
    static constexpr std::size_t distinctCount() {
        std::size_t n = 0;
        for (std::size_t i = 0; i < std::size(Members::texts); ++i) {
            n += firstAt(i) ? 1 : 0;
        }
        return n;
    }

public:
    constexpr DomainEnum() noexcept
        requires(detail::HasInitial<Members> || detail::HasFallback<Members>)
        : value_(defaultMember()) {}
    constexpr DomainEnum(Value v) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // Every member once, in declaration order.
    static constexpr auto memberList = [] {
        std::array<Value, distinctCount()> out{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < std::size(Members::texts); ++i) {
            if (firstAt(i)) {
                out[n++] = Members::texts[i].member;
            }
        }
        return out;
    }();

    // The member one of whose texts is exactly `text`; none for any other text.
    static std::optional<Self> tryFromWire(QStringView text) {
        for (const auto& [member, own] : Members::texts) {
            if (!own.isEmpty() && own == text) {
                return Self(member);
            }
        }
        return std::nullopt;
    }
    // As tryFromWire, with the fallback for any other text.
    static Self fromWire(QStringView text) requires detail::HasFallback<Members> {
        return tryFromWire(text).value_or(Self(Members::fallback));
    }
    // The member's own text; none when it has none.
    std::optional<QString> wire() const {
        for (const auto& [member, own] : Members::texts) {
            if (member == value_) {
                return own.isEmpty() ? std::nullopt : std::optional(own.toString());
            }
        }
        return std::nullopt;
    }
    // The member's own text; empty when it has none.
    QString wireText() const { return wire().value_or(QString()); }

protected:
    Value value_;
};

} // namespace zuvo::domain
