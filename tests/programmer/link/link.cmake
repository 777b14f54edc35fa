veltra_add_test(tst_clock
    SOURCES tst_clock.cpp
    LIBRARIES veltra_link
)
veltra_add_test(tst_commport
    SOURCES tst_commport.cpp
    LIBRARIES veltra_link
)
veltra_add_test(tst_portnames
    SOURCES tst_portnames.cpp
    LIBRARIES veltra_link veltra_testsupport
)
veltra_add_test(tst_qtserialdevice
    SOURCES tst_qtserialdevice.cpp
    LIBRARIES veltra_link
)
# Both kinds of serial device against one list of cases.
veltra_add_test(tst_serialdevice
    SOURCES tst_serialdevice.cpp
    LIBRARIES veltra_link
)
