// The profile store on QSettings, or on a map while no location is chosen.
#include "platform/CProfileStore.h"

#include <QSettings>
#include <QString>
#include <QVariant>
#include <map>

// Stores every value as text under one joined key, in a QSettings object or, while none is set, in
// a map. The public getters and setters all go through Read and Write, which pick the backend on
// each call by testing settings. Values already in the map are not carried over when a location is
// chosen, so the location has to come before the first read or write that matters.
struct CProfileStore::Impl {
    std::unique_ptr<QSettings> settings;
    std::map<std::string, std::string> memory;  // "section/entry" -> value

    // Section "View" and entry "Zoom" give "View/Zoom"; QSettings takes the slash as a group
    // separator, so an INI file shows Zoom under [View].
    static std::string Key(const std::string& section, const std::string& entry) {
        return section + "/" + entry;
    }

    // Leaves value untouched when it returns false.
    bool Read(const std::string& key, std::string& value) const {
        if (!settings) {
            auto it = memory.find(key);
            if (it == memory.end()) {
                return false;
            }
            value = it->second;
            return true;
        }
        const QVariant v = settings->value(QString::fromStdString(key));
        switch (v.typeId()) {
            case QMetaType::QString:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Double:
                break;  // a text, or a number this process's settings object holds as one
            default:
                return false;  // missing, or a list, bytes or another value that is no text
        }
        value = v.toString().toStdString();
        return true;
    }

    bool Write(const std::string& key, const std::string& value) {
        if (!settings) {
            memory[key] = value;
            return true;
        }
        settings->setValue(QString::fromStdString(key), QString::fromStdString(value));
        // setValue alone only changes the settings object's own copy; sync writes it out now, so
        // that status can tell whether the storage took it.
        settings->sync();
        return settings->status() == QSettings::NoError;
    }
};

CProfileStore::CProfileStore() : m_pImpl(std::make_unique<Impl>()) {}

CProfileStore::~CProfileStore() = default;

void CProfileStore::UseCompanyKey(const std::string& company, const std::string& application) {
    m_pImpl->settings = std::make_unique<QSettings>(QString::fromStdString(company),
                                                    QString::fromStdString(application));
}

void CProfileStore::UseFile(const std::string& path) {
    m_pImpl->settings =
        std::make_unique<QSettings>(QString::fromStdString(path), QSettings::IniFormat);
}

std::string CProfileStore::GetString(const std::string& section, const std::string& entry,
                                     const std::string& defaultValue) const {
    std::string value;
    return m_pImpl->Read(Impl::Key(section, entry), value) ? value : defaultValue;
}

int CProfileStore::GetInt(const std::string& section, const std::string& entry,
                          int defaultValue) const {
    std::string text;
    if (!m_pImpl->Read(Impl::Key(section, entry), text)) {
        return defaultValue;
    }
    // toInt clears ok for an empty text, stray characters or a number outside int: " 42 " gives
    // 42, while "4.5" and "3000000000" give the default.
    bool ok = false;
    const int value = QString::fromStdString(text).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool CProfileStore::WriteString(const std::string& section, const std::string& entry,
                                const std::string& value) {
    return m_pImpl->Write(Impl::Key(section, entry), value);
}

bool CProfileStore::WriteInt(const std::string& section, const std::string& entry, int value) {
    return m_pImpl->Write(Impl::Key(section, entry), std::to_string(value));
}
