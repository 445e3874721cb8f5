target_link_libraries(bench_first_frame PRIVATE zuvo_desktop zuvo_testing Qt6::Gui Qt6::Quick
                      Qt6::Widgets)
