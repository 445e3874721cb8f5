// Arbitrary text through the deep-link resolver, the sign-in guard, the attribution reader and
// the bank-account normaliser.

#include "zuvo_core/src/attribution.h"
#include "zuvo_core/src/iran_iban.h"
#include "zuvo_core/src/routes.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    if (const auto location = zuvo::core::ZuvoDeepLink::resolve(text)) {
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
        if (zuvo::core::ZuvoDeepLink::resolve(*location) != location) {
            std::abort();
        }
    }
    (void)zuvo::core::ZuvoAuthGuard::requiresSignIn(text);
    (void)zuvo::core::Attribution::ofUri(text);

    const QString iban = zuvo::core::IranIban::normalise(text);
    if (zuvo::core::IranIban::isValid(iban) && zuvo::core::IranIban::normalise(iban) != iban) {
        std::abort();
    }
    return 0;
}
