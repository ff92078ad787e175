// Per-user settings by section and key. Until a location is chosen the values live in memory
// only, so a program that never chooses one reads defaults and leaves no trace on disk.
#pragma once

#include <memory>
#include <string>

class CProfileStore {
public:
    CProfileStore();
    ~CProfileStore();
    CProfileStore(const CProfileStore&) = delete;
    CProfileStore& operator=(const CProfileStore&) = delete;

    // The platform's own per-user place for this company and application (on Linux an INI
    // file under the user's config folder).
    void UseCompanyKey(const std::string& company, const std::string& application);
    // An INI file at an explicit path.
    void UseFile(const std::string& path);

    // The stored text, or the default when the value is missing or is not a plain text.
    std::string GetString(const std::string& section, const std::string& entry,
                          const std::string& defaultValue) const;
    // The stored number, or the default when it is missing or not a whole number.
    int GetInt(const std::string& section, const std::string& entry, int defaultValue) const;

    // Each write goes to the store at once; false when it could not be written.
    bool WriteString(const std::string& section, const std::string& entry,
                     const std::string& value);
    bool WriteInt(const std::string& section, const std::string& entry, int value);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
