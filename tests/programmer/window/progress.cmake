# The busy window's progress: name, bar, times, Stop or the reason why not.
veltra_add_test(tst_progresspanel
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_progresspanel.cpp
    LIBRARIES veltra_window
)
