// A file written whole or not at all: the bytes go to a temporary file that replaces the
// target only when every write and the final commit succeeded, so a full disk or a failed
// write leaves an existing file as it was.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class CAtomicFile {
public:
    CAtomicFile();
    ~CAtomicFile();  // without a successful Commit, the target is untouched
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // False when the file cannot be created (no such folder, no permission).
    bool Open(const std::string& path);
    // Bytes as they are, no translation; false once any write failed.
    bool Write(std::string_view bytes);
    // Replaces the target; false when any write or the replacement failed.
    bool Commit();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
