// A file that some other writer fills under a temporary name beside its target and that takes
// the target's place only when committed, so a killed or failed writer leaves an existing file
// as it was and two writers of one target never mix their bytes.
#pragma once

#include <string>

class CStagedFile {
public:
    CStagedFile() = default;
    ~CStagedFile();  // an uncommitted temporary file is removed
    CStagedFile(const CStagedFile&) = delete;
    CStagedFile& operator=(const CStagedFile&) = delete;

    // Creates an empty temporary file in the folder of the target (of the file a symbolic link
    // names), with the permissions the target has or a new file would get. False when the
    // target is something other than a regular file (a device, a folder) or the folder takes
    // no new file.
    bool Create(const std::string& target);
    const std::string& TempPath() const { return m_strTempPath; }
    // Puts the temporary file, synced to disk, in the target's place. False when that failed;
    // the temporary file is then removed and the target untouched.
    bool Commit();
    void Discard();  // removes the temporary file, the target untouched

private:
    std::string m_strTarget;  // with its links resolved
    std::string m_strTempPath;
    int m_fd = -1;
};
