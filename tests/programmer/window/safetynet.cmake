# What the main window adds to its original controls, driven through the window on the
# virtual clock with the simulated programmer: the busy window's progress and
# Stop, backups, verify after program, the verify offset, verify against a
# file, restoring a backup, wire logs, the port settings, and the text formats
# in the READ and PROGRAM dialogs; the single-chip operations logged to the
# production record.
foreach(suite busyprogress safetynet windowadditions textformats restorebackup benchrecord)
    veltra_add_test(tst_${suite}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/safetynet/tst_${suite}.cpp
                ${CMAKE_CURRENT_LIST_DIR}/fakeportlist.h
                ${chipoperations_fixture}
        LIBRARIES veltra_window veltra_testsupport
    )
    target_include_directories(tst_${suite} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endforeach()

# Not a test: the tool that draws the busy window for the README.
qt_add_executable(busywindowshot ${CMAKE_CURRENT_LIST_DIR}/safetynet/busywindowshot.cpp ${chipoperations_fixture})
set_target_properties(busywindowshot PROPERTIES MACOSX_BUNDLE OFF WIN32_EXECUTABLE OFF)
target_include_directories(busywindowshot PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(busywindowshot PRIVATE veltra_window veltra_testsupport)
