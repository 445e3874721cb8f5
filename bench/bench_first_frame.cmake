target_link_libraries(bench_first_frame PRIVATE zuvo_desktop Qt6::Gui Qt6::Quick)
