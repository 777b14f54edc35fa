# The chip operations driven through the main window's buttons: on the virtual
# clock, and a few runs end to end on the real clock.
veltra_add_test(tst_chipoperations
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tst_chipoperations.cpp
        ${CMAKE_CURRENT_LIST_DIR}/operationsfixture.h
        ${CMAKE_CURRENT_LIST_DIR}/operationsfixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/recordingdialogs.h
        ${CMAKE_CURRENT_LIST_DIR}/recordingdialogs.cpp
    LIBRARIES veltra_operations
)
veltra_add_test(tst_chipoperations_realclock
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tst_chipoperations_realclock.cpp
        ${CMAKE_CURRENT_LIST_DIR}/operationsfixture.h
        ${CMAKE_CURRENT_LIST_DIR}/operationsfixture.cpp
        ${CMAKE_CURRENT_LIST_DIR}/recordingdialogs.h
        ${CMAKE_CURRENT_LIST_DIR}/recordingdialogs.cpp
    LIBRARIES veltra_operations
)
