# The dialog that points the port entries at the machine's serial ports.
veltra_add_test(tst_portsettingsdialog
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portsettingsdialog.cpp ${CMAKE_CURRENT_LIST_DIR}/fakeportlist.h
    LIBRARIES veltra_window veltra_testsupport
)
