/*
 * Converts between ISO-8601 text and QDateTime. Parsing moves one cursor from left to right
 * through date, time, fraction and offset, and each stage either advances it or gives up with
 * nothing; text left over at the end is also refused. The small readers check bounds themselves,
 * so the parser can probe at the end of the text. A parsed result is in local time when the text
 * has no offset and in UTC otherwise.
 */
#include "zuvo_core/src/iso_time.h"

namespace zuvo::core {

namespace {

// Reads exactly `count` ASCII digits at `pos`.
bool readDigits(const QString& text, qsizetype& pos, int count, int& out) {
    // pos and out change only after all the digits were read, so a failed call leaves them as they
    // were.
    if (pos + count > text.size()) {
        return false;
    }
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9') {
            return false;
        }
        value = value * 10 + (c - u'0');
    }
    pos += count;
    out = value;
    return true;
}

bool at(const QString& text, qsizetype pos, char16_t c) {
    return pos < text.size() && text[pos].unicode() == c;
}

} // namespace

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    qsizetype pos = 0;
    int year = 0, month = 0, day = 0;
    if (!readDigits(text, pos, 4, year) || !at(text, pos++, u'-') ||
        !readDigits(text, pos, 2, month) || !at(text, pos++, u'-') ||
        !readDigits(text, pos, 2, day)) {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return std::nullopt;
    }
    if (pos == text.size()) {
        return QDateTime(date, QTime(0, 0));
    }
    if (!at(text, pos, u'T') && !at(text, pos, u't') && !at(text, pos, u' ')) {
        return std::nullopt;
    }
    ++pos;
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!readDigits(text, pos, 2, hour) || !at(text, pos++, u':') ||
        !readDigits(text, pos, 2, minute)) {
        return std::nullopt;
    }
    if (at(text, pos, u':')) {
        ++pos;
        if (!readDigits(text, pos, 2, second)) {
            return std::nullopt;
        }
        if (at(text, pos, u'.')) {
            ++pos;
            int count = 0;
            int value = 0;
            // isDigit() also accepts digits of other scripts; the limit of 128 leaves the ASCII
            // ones, for which subtracting '0' gives the value.
            while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
                if (++count > 6) {
                    return std::nullopt;
                }
                value = value * 10 + (text[pos].unicode() - u'0');
                ++pos;
            }
            if (count == 0) {
                return std::nullopt;
            }
            // Scales to milliseconds: ".5" goes 5, 50, 500, while ".123456" is cut, not rounded,
            // to 123.
            for (int i = count; i < 3; ++i) {
                value *= 10;
            }
            for (int i = count; i > 3; --i) {
                value /= 10;
            }
            msec = value;
        }
    }
    // QTime refuses 24:00 and a leap second of 60.
    const QTime time(hour, minute, second, msec);
    if (!time.isValid()) {
        return std::nullopt;
    }
    if (pos == text.size()) {
        return QDateTime(date, time);
    }
    if (at(text, pos, u'Z') || at(text, pos, u'z')) {
        if (pos + 1 != text.size()) {
            return std::nullopt;
        }
        return QDateTime(date, time, Qt::UTC);
    }
    if (!at(text, pos, u'+') && !at(text, pos, u'-')) {
        return std::nullopt;
    }
    const int sign = at(text, pos, u'-') ? -1 : 1;
    ++pos;
    int offsetHours = 0, offsetMinutes = 0;
    if (!readDigits(text, pos, 2, offsetHours)) {
        return std::nullopt;
    }
    const bool colon = at(text, pos, u':');
    if (colon) {
        ++pos;
    }
    // Minutes may be missing only when the text ends right after the hours: "+03" passes, "+03:"
    // does not.
    if ((colon || pos < text.size()) && !readDigits(text, pos, 2, offsetMinutes)) {
        return std::nullopt;
    }
    if (pos != text.size() || offsetHours > 23 || offsetMinutes > 59) {
        return std::nullopt;
    }
    // A positive offset is ahead of UTC: 10:00+03:30 has an offset of 12600 seconds and gives
    // 06:30 UTC.
    const int offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetSeconds).toUTC();
}

QString toIsoUtc(const QDateTime& at) {
    if (!at.isValid()) {
        return {};
    }
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

} // namespace zuvo::core
