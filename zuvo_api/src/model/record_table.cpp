/*
 * Builds and searches the shared table from type name to decoder and encoder, filled by the
 * functions listed in record_areas.inc.
 */
#include "zuvo_api/src/model/record_table.h"

namespace zuvo::api {

#define ZUVO_RECORD_AREA(function) void function(RecordTable&);
#include "zuvo_api/src/model/record_areas.inc"
#undef ZUVO_RECORD_AREA

void RecordTable::addEntry(const char* name, Entry entry) {
    const QString key = QString::fromLatin1(name);
    Q_ASSERT_X(!entries_.contains(key), "RecordTable", name);
    // With assertions compiled out, a repeated name replaces the earlier entry but keeps one place
    // in names_.
    if (!entries_.contains(key)) {
        names_.append(key);
    }
    entries_.insert(key, entry);
}

// The pointer leads into the hash, so a later insertion can invalidate it.
const RecordTable::Entry* RecordTable::find(const QString& name) const {
    auto it = entries_.constFind(name);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

QStringList RecordTable::recordNames() const {
    QStringList out;
    // Walks names_ because QHash keeps no order.
    for (const auto& name : names_) {
        if (entries_.value(name).isRecord) {
            out.append(name);
        }
    }
    return out;
}

const RecordTable& RecordTable::shared() {
    static const RecordTable table = [] {
        RecordTable t;
// The list declared above now expands to calls.
#define ZUVO_RECORD_AREA(function) function(t);
#include "zuvo_api/src/model/record_areas.inc"
#undef ZUVO_RECORD_AREA
        return t;
    }();
    return table;
}

} // namespace zuvo::api
