target_link_libraries(bench_dashboard_idle PRIVATE zuvo_desktop zuvo_testing Qt6::Gui Qt6::Quick
                      Qt6::Widgets)
