target_link_libraries(bench_first_frame PRIVATE zuvo_desktop zuvo_testing Qt6::Gui Qt6::Quick
                      Qt6::Widgets)
add_dependencies(bench_first_frame baseline_empty_window)
target_compile_definitions(bench_first_frame PRIVATE
                           ZUVO_BASELINE_EMPTY_WINDOW="$<TARGET_FILE:baseline_empty_window>")
