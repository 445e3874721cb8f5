# Local persistence: the telemetry buffer and the outbox against bare SQLite inserts.
target_link_libraries(bench_persistence PRIVATE zuvo_data zuvo_testing PkgConfig::SQLITE3)
target_include_directories(bench_persistence PRIVATE ${PROJECT_SOURCE_DIR})
