target_link_libraries(bench_dashboard_idle PRIVATE zuvo_desktop zuvo_testing Qt6::Gui Qt6::Quick
                      Qt6::Widgets)
add_dependencies(bench_dashboard_idle baseline_empty_window)
target_compile_definitions(bench_dashboard_idle PRIVATE
                           ZUVO_BASELINE_EMPTY_WINDOW="$<TARGET_FILE:baseline_empty_window>")
