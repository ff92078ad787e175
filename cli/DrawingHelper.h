// Where tarnwick-cli finds tarnwick-cli-draw, the helper that writes spectrum and table files
// through the window's drawing code: beside it in a build tree, in libexec when installed.
#pragma once

#include <string>

std::string DrawingHelperPath();
