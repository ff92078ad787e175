// A file name made from any text, for a Save dialog to propose: one that every file system
// and the dialog itself accept as it stands.
#pragma once

#include <string>
#include <string_view>

// Characters no file name may hold on Linux or Windows ('/', '\\', ':', '*', '?', '"', '<',
// '>', '|', control characters) and bytes that are not UTF-8 become '_'; the result is cut
// at a whole character to 255 bytes, less the room for "." + extension when it has no '.'
// for the dialog's default extension to be added to.
// "iso distribution of C6H5/OH" -> "iso distribution of C6H5_OH"
std::string SafeFileName(std::string_view text, std::string_view extension);
