target_link_libraries(bench_first_video_frame PRIVATE zuvo_desktop zuvo_player zuvo_testing
                      Qt6::Gui Qt6::Quick Qt6::Widgets)
target_include_directories(bench_first_video_frame PRIVATE ${PROJECT_SOURCE_DIR})
# The baseline: bare libmpv in a program of its own, linked with nothing else.
add_executable(baseline_bare_mpv ${CMAKE_CURRENT_SOURCE_DIR}/baselines/bare_mpv.cpp)
target_compile_options(baseline_bare_mpv PRIVATE ${ZUVO_WARNINGS})
target_link_libraries(baseline_bare_mpv PRIVATE PkgConfig::MPV)
add_dependencies(bench_first_video_frame baseline_bare_mpv)
target_compile_definitions(bench_first_video_frame PRIVATE
                           ZUVO_BASELINE_BARE_MPV="$<TARGET_FILE:baseline_bare_mpv>"
                           ZUVO_BASELINE_EMPTY_WINDOW="$<TARGET_FILE:baseline_empty_window>")
