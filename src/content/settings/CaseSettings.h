#pragma once

#include <QString>

namespace quillo {

/// The constants that make a build one publisher's reader. They come from cmake/Edition.cmake.
class CaseSettings {
public:
    struct Edition {
        QString bookCaseID;
        QString rootUrl; ///< Without a trailing "/".
        QString infoUrl; ///< Empty for an edition without an information page.
    };

    static CaseSettings& getInstance();

    /// Replaces the edition that was built in. For tests and tools, before anything has read it.
    void setEdition(Edition edition) { _edition = std::move(edition); }

    const QString& bookCaseID() const { return _edition.bookCaseID; }
    const QString& rootUrl() const { return _edition.rootUrl; }
    const QString& infoUrl() const { return _edition.infoUrl; }

private:
    CaseSettings();
    Q_DISABLE_COPY_MOVE(CaseSettings)

    Edition _edition;
};

} // namespace quillo
