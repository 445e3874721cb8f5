target_link_libraries(bench_decode PRIVATE zuvo_api)
target_compile_definitions(bench_decode PRIVATE
                           ZUVO_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/zuvo_testing/fixtures")
