# What the port entries lead to: the ports found on the machine, their stable
# names, and the [Ports] section of the settings.
veltra_add_test(tst_portassignments
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_portassignments.cpp
    LIBRARIES veltra_linkcore veltra_testsupport
)
