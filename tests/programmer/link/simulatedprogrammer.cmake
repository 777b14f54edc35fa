veltra_add_test(tst_simulatedprogrammer
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_simulatedprogrammer.cpp
    LIBRARIES veltra_window veltra_testsupport
)
