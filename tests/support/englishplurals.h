#pragma once

// Installs into the application the English plural forms the build made
// (veltra_en.qm beside veltra), as the programs do at start, so that English
// texts with a count read "1 byte" and "2 bytes". Returns whether it was found.
bool InstallEnglishPlurals();
