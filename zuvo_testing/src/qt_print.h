/*
 * Gives GoogleTest text for Qt values in place of a byte dump.
 */
#pragma once

// Readable Qt values in test failure messages (header only).

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must sit in the
// namespace of the Qt types, including in a Qt built with its own namespace.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QDateTime& at, std::ostream* os) {
    *os << at.toString(Qt::ISODateWithMs).toStdString();
}
inline void PrintTo(const QUrl& url, std::ostream* os) {
    *os << url.toString(QUrl::FullyEncoded).toStdString();
}
QT_END_NAMESPACE
