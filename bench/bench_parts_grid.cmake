target_link_libraries(bench_parts_grid PRIVATE zuvo_desktop zuvo_testing Qt6::Gui Qt6::Quick Qt6::Test)
