# The main window's port and device menus, guards, About box and closing.
set(mainwindow_fixture
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/mainwindowfixture.h
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/mainwindowfixture.cpp
)
foreach(suite portmenu devicemenu mainwindow stationmenu)
    veltra_add_test(tst_${suite}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow/tst_${suite}.cpp ${mainwindow_fixture}
        LIBRARIES veltra_window veltra_testsupport
    )
endforeach()

# The editor, as the program makes it, on a small screen with a large font.
veltra_add_test(tst_smallscreen
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/mainwindow/tst_smallscreen.cpp ${mainwindow_fixture}
    LIBRARIES veltra_window veltra_editor veltra_testsupport
)
