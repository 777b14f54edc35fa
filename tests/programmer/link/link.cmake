veltra_add_test(tst_clock
    SOURCES tst_clock.cpp
    LIBRARIES veltra_linkcore
)
veltra_add_test(tst_commport
    SOURCES tst_commport.cpp
    LIBRARIES veltra_linkcore
)
veltra_add_test(tst_portnames
    SOURCES tst_portnames.cpp
    LIBRARIES veltra_linkcore veltra_testsupport
)
# The serial device against a pseudo-terminal, other users' rights and child
# processes: POSIX only. Under Wine, scripts/check-windows.sh carries
# veltra-cli's serial path over a COM port instead.
if(UNIX)
    veltra_add_test(tst_qtserialdevice
        SOURCES tst_qtserialdevice.cpp
        LIBRARIES veltra_linkcore
    )
else()
    message(STATUS "Left out: tst_qtserialdevice (it needs POSIX pseudo-terminals and user ids)")
endif()
# Both kinds of serial device against one list of cases (one of them on a
# pseudo-terminal: POSIX only).
if(UNIX)
    veltra_add_test(tst_serialdevice
        SOURCES tst_serialdevice.cpp
        LIBRARIES veltra_linkcore
    )
endif()
