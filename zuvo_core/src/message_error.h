#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <utility>

namespace zuvo::core {

// The base of the errors that carry one message: `message()` as given, `what()` as UTF-8 of
// the message or of a longer text naming more.
class MessageError : public std::exception {
public:
    explicit MessageError(QString message)
        : message_(std::move(message)), what_(message_.toUtf8()) {}
    MessageError(QString message, const QString& what)
        : message_(std::move(message)), what_(what.toUtf8()) {}

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString message_;
    QByteArray what_;
};

// A MessageError whose message is written for the learner, in Persian, and may be shown as it
// stands.
class LearnerError : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace zuvo::core
