#pragma once

#include <QString>

namespace zuvo::data {

class SqliteConnection;

namespace schema {

inline constexpr int currentVersion = 4;

// Table definitions of the current version.
QString createCachedDocuments();
QString createCartLines();
QString createPendingMutations();
QString createAnalyticEvents();
QString createOfflineCopies();

// Brings the file to the current version in one transaction: creates the tables of a new
// file, upgrades an older one, then sets user_version. A file newer than this program is
// refused (DatabaseError) and left as it was.
void migrate(SqliteConnection& connection);

} // namespace schema
} // namespace zuvo::data
