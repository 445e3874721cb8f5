#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace zuvo::domain {

// A member of a domain enumeration and a text that stands for it (empty: none).
template <typename V> struct EnumText {
    V member;
    QStringView text{};
};

// Declares the members of the domain enumeration `Name` as `enums::Name::Value`, keeping their
// names, which are also their texts unless the class says otherwise. Members take no
// initialisers. The class itself follows, as `class Name : public DomainEnum<enums::Name, Name>`.
#define ZUVO_ENUM_MEMBERS(Name, ...)                                                               \
    namespace enums {                                                                              \
    struct Name {                                                                                  \
        enum Value { __VA_ARGS__ };                                                                \
        static constexpr std::u16string_view memberNames = u"" #__VA_ARGS__;                       \
    };                                                                                             \
    }

namespace detail {
template <typename M>
concept HasFallback = requires {
    M::fallback;
};
template <typename M>
concept HasInitial = requires {
    M::initial;
};

constexpr bool isIdentifier(std::u16string_view name) {
    auto letter = [](char16_t c) {
        return c == u'_' || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    return !name.empty() && letter(name.front()) &&
           std::all_of(name.begin(), name.end(),
                       [&](char16_t c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

constexpr std::size_t memberCount(std::u16string_view names) {
    return std::count(names.begin(), names.end(), u',') + 1;
}

// The names of a stringised member list, "a, b, c".
template <std::size_t N>
constexpr std::array<std::u16string_view, N> splitNames(std::u16string_view list) {
    std::array<std::u16string_view, N> out{};
    for (auto& name : out) {
        const auto comma = std::min(list.find(u','), list.size());
        name = list.substr(0, comma);
        name.remove_prefix(std::min(name.find_first_not_of(u' '), name.size()));
        name.remove_suffix(name.size() - std::min(name.find_last_not_of(u' ') + 1, name.size()));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return out;
}

// Every member in declaration order with its texts: those the enumeration `S` gives for it,
// else its name (no text at all where it has `hasTexts = false`).
template <typename M, typename S> struct EnumTable {
    using Value = typename M::Value;

    static constexpr std::size_t count = memberCount(M::memberNames);
    static constexpr auto names = splitNames<count>(M::memberNames);

    static constexpr std::span<const EnumText<Value>> given() {
        if constexpr (requires { S::texts; }) {
            return S::texts;
        } else {
            return {};
        }
    }
    static constexpr bool named() {
        if constexpr (requires { S::hasTexts; }) {
            return S::hasTexts;
        } else {
            return true;
        }
    }
    static constexpr std::size_t givenFor(std::size_t i) {
        return std::count_if(given().begin(), given().end(),
                             [i](const auto& t) { return t.member == Value(i); });
    }
    static constexpr std::size_t size() {
        std::size_t n = 0;
        for (std::size_t i = 0; i < count; ++i) {
            n += std::max<std::size_t>(givenFor(i), 1);
        }
        return n;
    }

    static constexpr auto texts = [] {
        std::array<EnumText<Value>, size()> out{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (givenFor(i) == 0) {
                out[n++] = {Value(i), named() ? QStringView(names[i].data(), names[i].size())
                                              : QStringView()};
            }
            for (const auto& t : given()) {
                if (t.member == Value(i)) {
                    out[n++] = t;
                }
            }
        }
        return out;
    }();

    static constexpr bool namesAreMembers() {
        return std::all_of(names.begin(), names.end(), isIdentifier);
    }
    static constexpr bool textsAreDistinct() {
        auto view = [](QStringView t) { return std::u16string_view(t.utf16(), t.size()); };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (!texts[i].text.isEmpty() && view(texts[i].text) == view(texts[j].text)) {
                    return false;
                }
            }
        }
        return true;
    }
    static_assert(namesAreMembers(), "members are plain names, without initialisers");
    static_assert(textsAreDistinct(), "a text stands for one member only");
};
} // namespace detail

// The shape every domain enumeration shares: its members come from ZUVO_ENUM_MEMBERS, the
// class says the rest. Where a text is not the member's name, the table `texts` gives it:
// `{member, u"text"}` for a text of its own, `{member}` for none, several entries for a member
// that more texts stand for (the first is its own, any later one is read as it too);
// `hasTexts = false` gives no member a text. Where texts are read, `fallback` is the member any
// other text reads as. The default member is `initial`, else the fallback; without either
// there is no default.
//
//     ZUVO_ENUM_MEMBERS(PostKind, text, video, unknown)
//     class PostKind : public DomainEnum<enums::PostKind, PostKind> {
//     public:
//         using DomainEnum::DomainEnum;
//         static constexpr EnumText<Value> texts[]{{unknown}};
//         static constexpr Value fallback = unknown;
//     };
template <typename Members, typename Self> class DomainEnum : public Members {
public:
    using Value = typename Members::Value;

private:
    using Table = detail::EnumTable<Members, Self>;

    static constexpr Value defaultMember() {
        if constexpr (detail::HasInitial<Self>) {
            return Self::initial;
        } else {
            return Self::fallback;
        }
    }

public:
    // Templates here and at fromWire: clang 14 weighs a constraint on `Self` while the
    // enumeration's class is still incomplete, and keeps that answer.
    template <typename S = Self>
    constexpr DomainEnum() noexcept requires(detail::HasInitial<S> || detail::HasFallback<S>)
        : value_(defaultMember()) {}
    constexpr DomainEnum(Value v) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // Every member once, in declaration order.
    static constexpr auto memberList = [] {
        std::array<Value, detail::memberCount(Members::memberNames)> out{};
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = Value(i);
        }
        return out;
    }();

    // The member one of whose texts is exactly `text`; none for any other text.
    static std::optional<Self> tryFromWire(QStringView text) {
        for (const auto& [member, own] : Table::texts) {
            if (!own.isEmpty() && own == text) {
                return Self(member);
            }
        }
        return std::nullopt;
    }
    // As tryFromWire, with the fallback for any other text.
    template <typename S = Self>
    static S fromWire(QStringView text) requires detail::HasFallback<S> {
        return tryFromWire(text).value_or(S(S::fallback));
    }
    // The member's own text; none when it has none.
    std::optional<QString> wire() const {
        for (const auto& [member, own] : Table::texts) {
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
