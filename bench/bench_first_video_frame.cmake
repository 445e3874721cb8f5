target_link_libraries(bench_first_video_frame PRIVATE zuvo_desktop zuvo_player zuvo_testing
                      PkgConfig::MPV Qt6::Gui Qt6::Quick)
