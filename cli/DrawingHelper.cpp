// Finding the drawing helper from the running program's own path.
#include "cli/DrawingHelper.h"

#include <filesystem>
#include <system_error>

// Looks for the helper beside the running executable, found through /proc/self/exe, or in the
// current directory if that link cannot be read, and otherwise returns the libexec path without
// testing it.
std::string DrawingHelperPath() {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    const fs::path folder = error ? fs::path(".") : self.parent_path();
    const fs::path beside = folder / "tarnwick-cli-draw";
    if (fs::exists(beside, error)) {
        return beside.string();
    }
    return (folder / ".." / "libexec" / "tarnwick" / "tarnwick-cli-draw")
        .lexically_normal()
        .string();
}
