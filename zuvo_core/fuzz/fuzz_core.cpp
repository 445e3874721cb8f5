// Arbitrary text through the deep-link resolver, the sign-in guard, the attribution reader,
// the bank-account and mobile-number normalisers, the date-time reader with the Jalali forms,
// the URI text helpers, the number forms and the digit folding.

#include "zuvo_core/src/attribution.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_core/src/iran_mobile.h"
#include "zuvo_core/src/iso_time.h"
#include "zuvo_core/src/outside_link.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_core/src/uri_text.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    static const zuvo::core::ZuvoDeepLink links(QStringLiteral("zuvo.example"));
    if (const auto location = links.resolve(text)) {
        // A resolved location is an absolute path whose segments are never "." or "..".
        if (!location->startsWith(QLatin1Char('/'))) {
            std::abort();
        }
        const QString path = location->section(QLatin1Char('?'), 0, 0);
        for (const QString& segment : path.split(QLatin1Char('/'))) {
            if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
                std::abort();
            }
        }
        // Resolving is stable: a resolved location resolves to itself.
        if (links.resolve(*location) != location) {
            std::abort();
        }
    }
    (void)zuvo::core::ZuvoAuthGuard::requiresSignIn(text);
    (void)zuvo::core::Attribution::ofUri(text);

    const QString iban = zuvo::core::IranIban::normalise(text);
    if (zuvo::core::IranIban::isValid(iban) && zuvo::core::IranIban::normalise(iban) != iban) {
        std::abort();
    }
    if (const auto mobile = zuvo::core::IranMobile::tryParse(text)) {
        if (!zuvo::core::IranMobile::isValid(*mobile) ||
            zuvo::core::IranMobile::tryParse(*mobile) != mobile) {
            std::abort();
        }
    }

    // A time that reads writes an ISO form that reads back to the same instant (the wire form
    // has four-digit years).
    if (const auto at = zuvo::core::parseIsoDateTime(text); at && at->isValid() &&
                                                            at->toUTC().date().year() >= 1 &&
                                                            at->toUTC().date().year() <= 9999) {
        const auto again = zuvo::core::parseIsoDateTime(zuvo::core::toIsoUtc(*at));
        if (!again || again->toMSecsSinceEpoch() != at->toMSecsSinceEpoch()) {
            std::abort();
        }
        // The Jalali forms of it.
        (void)zuvo::core::FaDate::toJalali(*at);
        (void)zuvo::core::FaDate::withWeekday(*at);
        (void)zuvo::core::FaDate::monthYear(*at);
        (void)zuvo::core::FaDate::monthKey(*at);
        (void)zuvo::core::FaDate::time(*at);
        static const QDateTime now = QDateTime::fromSecsSinceEpoch(1742452200, Qt::UTC);
        (void)zuvo::core::FaDate::relative(*at, now);
    }

    // The input's first bytes as numbers, in every display form.
    qint64 whole = 0;
    double real = 0;
    std::memcpy(&whole, data, std::min(size, sizeof whole));
    if (size > sizeof whole) {
        std::memcpy(&real, data + sizeof whole, std::min(size - sizeof whole, sizeof real));
    }
    (void)zuvo::core::Fa::toman(whole);
    (void)zuvo::core::Fa::toman(whole, {true, true});
    (void)zuvo::core::Fa::digits(whole);
    (void)zuvo::core::Fa::duration(whole);
    (void)zuvo::core::Fa::decimal(real, int(std::uint64_t(whole) % 8));
    (void)zuvo::core::Fa::percent(real);

    // Typing the text over its first half, the selection at the end.
    const zuvo::core::TextEditValue before{text.left(text.size() / 2), int(text.size() / 2),
                                           int(text.size() / 2)};
    const zuvo::core::TextEditValue typed{text, int(text.size()), int(text.size())};
    const auto folded = zuvo::core::PersianDigitsInputFormatter::formatEditUpdate(before, typed);
    if (folded.text.size() != text.size() || folded.selectionBase != typed.selectionBase) {
        std::abort();
    }

    // Encoding then decoding gives the text back.
    if (zuvo::core::decodePercent(zuvo::core::encodeUriComponent(text)) != text ||
        zuvo::core::decodePercent(zuvo::core::encodeFormComponent(text), true) != text) {
        std::abort();
    }
    (void)zuvo::core::decodePercent(text, true);
    (void)zuvo::core::parseQuery(text);
    if (const auto parts = zuvo::core::splitUri(text)) {
        (void)parts;
    }
    (void)zuvo::core::isOpenableLink(text);

    const QString ascii = zuvo::core::PersianDigits::faToAscii(text);
    if (zuvo::core::PersianDigits::faToAscii(zuvo::core::PersianDigits::fa(ascii)) != ascii) {
        std::abort();
    }
    return 0;
}
