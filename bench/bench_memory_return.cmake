target_link_libraries(bench_memory_return PRIVATE zuvo_desktop zuvo_testing Qt6::Gui Qt6::Quick
                      Qt6::Widgets)
add_dependencies(bench_memory_return baseline_empty_window)
target_compile_definitions(bench_memory_return PRIVATE
                           ZUVO_BASELINE_EMPTY_WINDOW="$<TARGET_FILE:baseline_empty_window>")
