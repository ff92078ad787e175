// Whole-or-nothing file writing on QSaveFile.
#include "platform/CAtomicFile.h"

#include <QSaveFile>
#include <QString>

struct CAtomicFile::Impl {
    std::unique_ptr<QSaveFile> file;
    bool failed = false;
};

CAtomicFile::CAtomicFile() : m_pImpl(std::make_unique<Impl>()) {}

CAtomicFile::~CAtomicFile() = default;

bool CAtomicFile::Open(const std::string& path) {
    m_pImpl->file = std::make_unique<QSaveFile>(QString::fromStdString(path));
    // Unbuffered, so that a short write (a full disk, a size limit) shows in Write: through
    // Qt's buffer it would be lost in the final flush and the commit would still succeed.
    m_pImpl->failed = !m_pImpl->file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return !m_pImpl->failed;
}

bool CAtomicFile::Write(std::string_view bytes) {
    if (!m_pImpl->file || m_pImpl->failed) {
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    m_pImpl->failed = m_pImpl->file->write(bytes.data(), size) != size;
    return !m_pImpl->failed;
}

bool CAtomicFile::Commit() {
    if (!m_pImpl->file || m_pImpl->failed) {
        return false;
    }
    return m_pImpl->file->commit();
}
