# The Options menu on its own: entries, stored choices, the folders it opens.
veltra_add_test(tst_optionsmenu
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_optionsmenu.cpp
    LIBRARIES veltra_window veltra_testsupport
)
