#pragma once

// The names the product goes by outside its own files: the settings store of
// every program and the per-user data folder are both kept under the
// maker's name. Widget-free, for every front end.
namespace ProductNames {

inline constexpr char ApplicationName[] = "Bytewell";

} // namespace ProductNames
