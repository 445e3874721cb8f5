target_link_libraries(bench_parts_grid PRIVATE zuvo_desktop Qt6::Gui Qt6::Quick)
