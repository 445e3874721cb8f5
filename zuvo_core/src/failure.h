/*
 * Defines a closed family of failures that results can carry and a view can show. Each concrete
 * class is built through its make(), which returns a shared pointer to const, and is read through
 * the virtual functions of the base. Callers switch on type(), or narrow with is() and as() to
 * reach a class's own fields. Macros generate the classes that differ in little but name, in three
 * shapes: plain, with an optional detail, and refusals holding a code and a message. The texts and
 * traits that vary per class are defined in failure.cpp.
 */
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace zuvo::core {

// How the shared failure view shows a failure.
enum class FailurePresentation { banner, blocking, fields, screen, session };

QString toString(FailurePresentation p);

// Every member of the closed family, for switching without casts.
enum class FailureType {
    // These names must match the class names exactly: the macros form FailureType::Name from the
    // class name, and is() and as() rely on each class having its own value.
    NoConnectivity,
    ServerUnreachable,
    SessionExpired,
    PlaybackRevoked,
    PlaybackUnavailable,
    Forbidden,
    DeviceRefused,
    NotFound,
    ValidationFailure,
    RateLimited,
    PaymentFailed,
    UnknownFailure,
    CouponRefused,
    CheckoutRefused,
    WalletRefused,
    ReviewRefused,
};

class Failure;
// Failures are shared immutable objects: "the very same failure" is pointer identity.
using FailurePtr = std::shared_ptr<const Failure>;

class Failure {
public:
    virtual ~Failure() = default;
    // Copying would create a second object with the same content but another identity, breaking
    // comparison by pointer.
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;

    // Names the concrete class and must agree with its static Type, because as() casts on the
    // strength of this value alone.
    virtual FailureType type() const = 0;
    // Fixed text for most classes, but the service's code for refusals, so two refusal classes may
    // return the same kind. Use type() to tell classes apart.
    virtual QString kind() const = 0;
    virtual QString message() const = 0;
    virtual FailurePresentation presentation() const = 0;
    virtual bool isRetryable() const = 0;

    // The reference points into the failure, so keep the FailurePtr while using it.
    const std::optional<QString>& trace() const { return trace_; }

    // "Failure(kind)" or "Failure(kind, trace: t)".
    QString toString() const;

    // F must be a concrete class, as the base has no Type. The concrete classes are final, so an
    // equal tag means exactly F.
    template <typename F> bool is() const { return type() == F::Type; }
    // The tag check is what makes the static_cast valid without RTTI. The result borrows from this
    // object, so it must not outlive the owning FailurePtr; a mismatch gives nullptr.
    template <typename F> const F* as() const {
        return is<F>() ? static_cast<const F*>(this) : nullptr;
    }

protected:
    explicit Failure(std::optional<QString> trace) : trace_(std::move(trace)) {}

private:
    std::optional<QString> trace_;
};

// The type and the overrides of a member whose texts and traits failure.cpp defines.
#define ZUVO_FAILURE_MEMBERS(Name)                                                                 \
    static constexpr FailureType Type = FailureType::Name;                                         \
    FailureType type() const override {                                                            \
        return Type;                                                                               \
    }                                                                                              \
    QString kind() const override;                                                                 \
    QString message() const override;                                                              \
    FailurePresentation presentation() const override;                                             \
    bool isRetryable() const override;

// Members without fields of their own.
#define ZUVO_PLAIN_FAILURE(Name)                                                                   \
    class Name final : public Failure {                                                            \
    public:                                                                                        \
        ZUVO_FAILURE_MEMBERS(Name)                                                                 \
        static FailurePtr make(std::optional<QString> trace = std::nullopt) {                      \
            return FailurePtr(new Name(std::move(trace)));                                         \
        }                                                                                          \
                                                                                                   \
    private:                                                                                       \
        explicit Name(std::optional<QString> trace) : Failure(std::move(trace)) {}                 \
    };

// Each line expands to a whole class. The constructor is private, so outside code goes through
// make(), which uses new because std::make_shared could not call that constructor.
ZUVO_PLAIN_FAILURE(NoConnectivity)
ZUVO_PLAIN_FAILURE(ServerUnreachable)
ZUVO_PLAIN_FAILURE(SessionExpired)
ZUVO_PLAIN_FAILURE(PlaybackUnavailable)
ZUVO_PLAIN_FAILURE(Forbidden)
ZUVO_PLAIN_FAILURE(NotFound)
ZUVO_PLAIN_FAILURE(RateLimited)
ZUVO_PLAIN_FAILURE(UnknownFailure)
#undef ZUVO_PLAIN_FAILURE

// The trace-less constants the mappers return, shared so results holding them compare equal.
const FailurePtr& sharedUnknownFailure();
// Identity matters here: a failure from ServerUnreachable::make() has the same traits but does not
// compare equal to this one.
const FailurePtr& sharedServerUnreachable();

// Members with an optional detail that replaces the default message.
#define ZUVO_DETAIL_FAILURE(Name)                                                                  \
    class Name final : public Failure {                                                            \
    public:                                                                                        \
        ZUVO_FAILURE_MEMBERS(Name)                                                                 \
        static FailurePtr make(std::optional<QString> detail = std::nullopt,                       \
                               std::optional<QString> trace = std::nullopt) {                      \
            return FailurePtr(new Name(std::move(detail), std::move(trace)));                      \
        }                                                                                          \
        const std::optional<QString>& detail() const { return detail_; }                           \
                                                                                                   \
    private:                                                                                       \
        Name(std::optional<QString> detail, std::optional<QString> trace)                          \
            : Failure(std::move(trace)), detail_(std::move(detail)) {}                             \
        std::optional<QString> detail_;                                                            \
    };

// detail() returns what was given, nullopt included, while message() fills in the default. The
// detail comes first in make(), so a trace on its own needs an explicit std::nullopt before it.
ZUVO_DETAIL_FAILURE(PlaybackRevoked)
ZUVO_DETAIL_FAILURE(DeviceRefused)
ZUVO_DETAIL_FAILURE(PaymentFailed)
#undef ZUVO_DETAIL_FAILURE

// Field name to its texts, in the order the service sent them.
using FieldErrors = QList<std::pair<QString, QList<QString>>>;

// Combines one overall message with texts per field. The two are independent: make() accepts
// either without the other, and message() does not look at the field texts.
class ValidationFailure final : public Failure {
public:
    ZUVO_FAILURE_MEMBERS(ValidationFailure)
    static FailurePtr make(std::optional<QString> message = std::nullopt,
                           FieldErrors fieldErrors = {},
                           std::optional<QString> trace = std::nullopt) {
        return FailurePtr(
            new ValidationFailure(std::move(message), std::move(fieldErrors), std::move(trace)));
    }

    // The raw optional tells a supplied message from the default that message() would substitute.
    const std::optional<QString>& givenMessage() const { return message_; }
    // A list rather than a map, so a repeated field name stays as two entries, of which forField()
    // uses the first.
    const FieldErrors& fieldErrors() const { return fieldErrors_; }
    // The first text listed for the field, if any.
    std::optional<QString> forField(const QString& name) const;

private:
    ValidationFailure(std::optional<QString> message, FieldErrors fieldErrors,
                      std::optional<QString> trace)
        : Failure(std::move(trace)), message_(std::move(message)),
          fieldErrors_(std::move(fieldErrors)) {}
    std::optional<QString> message_;
    FieldErrors fieldErrors_;
};
#undef ZUVO_FAILURE_MEMBERS

// Refusals carry the service's problem type as their kind.
#define ZUVO_REFUSAL_FAILURE(Name)                                                                 \
    class Name final : public Failure {                                                            \
    public:                                                                                        \
        static constexpr FailureType Type = FailureType::Name;                                     \
        static FailurePtr make(QString code, QString message,                                      \
                               std::optional<QString> trace = std::nullopt) {                      \
            return FailurePtr(new Name(std::move(code), std::move(message), std::move(trace)));    \
        }                                                                                          \
        const QString& code() const { return code_; }                                              \
        FailureType type() const override { return Type; }                                         \
        QString kind() const override { return code_; }                                            \
        QString message() const override { return message_; }                                      \
        FailurePresentation presentation() const override;                                         \
        bool isRetryable() const override { return false; }                                        \
                                                                                                   \
    private:                                                                                       \
        Name(QString code, QString message, std::optional<QString> trace)                          \
            : Failure(std::move(trace)), code_(std::move(code)), message_(std::move(message)) {}   \
        QString code_;                                                                             \
        QString message_;                                                                          \
    };

// For these, code() and kind() return the same string. make() demands both code and message, so
// there is no default text to fall back on, and only presentation() is left to failure.cpp. A new
// refusal needs its enumerator, a line here and that definition.
ZUVO_REFUSAL_FAILURE(CouponRefused)
ZUVO_REFUSAL_FAILURE(CheckoutRefused)
ZUVO_REFUSAL_FAILURE(WalletRefused)
ZUVO_REFUSAL_FAILURE(ReviewRefused)
#undef ZUVO_REFUSAL_FAILURE

} // namespace zuvo::core
