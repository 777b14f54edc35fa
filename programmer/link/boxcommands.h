#pragma once

// The one-character commands of the programmer box's normal firmware and the
// answer bytes that mean something to the PC.
namespace BoxCommand {

inline constexpr char Read = 'r';
inline constexpr char Program = 'p';
inline constexpr char Verify = 'v';
inline constexpr char ClearWpo = 'w';
inline constexpr char BulkErase = 'b';
// The PC is ready for the data phase of a read, program or verify.
inline constexpr char Go = 'c';
// Sent instead of Go: the user cancelled, the box drops the command.
inline constexpr char Abort = 'e';

// A verify status byte reporting a mismatch.
inline constexpr char Mismatch = 0x65;
// What a receive pass takes when the receive flag is up but no byte waits.
inline constexpr char EmptyPass = 0x20;
// The erased state of an EEPROM cell.
inline constexpr char Erased = char(0xFF);

} // namespace BoxCommand
