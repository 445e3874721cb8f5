// Arbitrary text as the preferences file: the store's parse, every typed read of every key, and
// the features' readers over it. What reads back writes back to the same values.

#include "zuvo_data/src/prefs/app_preferences.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace zuvo::data;
using Json = nlohmann::ordered_json;

namespace {

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    auto values = JsonPreferencesStore::parse(text);
    if (!values) {
        return 0;
    }
    auto store = std::make_shared<JsonPreferencesStore>(QString(), *values);
    for (const auto& [name, value] : values->items()) {
        const QString key = QString::fromStdString(name);
        const auto s = store->getString(key);
        const auto b = store->getBool(key);
        const auto i = store->getInt(key);
        const auto list = store->getStringList(key);
        // A value reads as one type at most (an empty list is only a list).
        check(int(s.has_value()) + int(b.has_value()) + int(i.has_value()) +
                  int(list.has_value()) <=
              1);
        if (list) {
            Json again = Json::array();
            for (const QString& item : *list) {
                again.push_back(item.toStdString());
            }
            check(JsonPreferencesStore(QString(), Json{{name, again}}).getStringList(key) == list);
        }
    }

    const AppPreferences prefs(store);
    (void)prefs.analyticsOptedOut();
    (void)prefs.lastGateway();
    (void)prefs.paletteId();
    (void)prefs.appliedServerPaletteId();
    check(prefs.recentSearches().size() >= 0);
    if (const auto mark = prefs.lastWatermark()) {
        // A watermark that reads writes a form that reads back the same.
        const auto back = AppPreferences::decodeWatermark(AppPreferences::encodeWatermark(*mark));
        check(back.has_value());
        check(back->text == mark->text && back->period == mark->period &&
              sameNumber(back->opacity, mark->opacity));
    }
    return 0;
}
