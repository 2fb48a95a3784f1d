#pragma once

#include "core/Store.h"
#include "settings/CaseSettings.h"

namespace quillo {

/// The one place to ask for the edition, the names that the content service goes by, the storage folders and
/// the stores. Sends a ScaleEvent after every setBookScale(). The private folder must be open first.
class Settings : public QObject {
public:
    // The programs of the content service.
    static constexpr QLatin1String getBookCaseFile{"GetBookCaseFile.aspx"};
    static constexpr QLatin1String getBookCasePubDateProgram{"GetBookCasePubDate.aspx"};
    static constexpr QLatin1String getItemFileProgram{"GetItemFile.aspx"};
    static constexpr QLatin1String getBookFileProgram{"GetBookFile.aspx"};
    static constexpr QLatin1String getBookPubDateProgram{"GetBookPubDate.aspx"};
    static constexpr QLatin1String getBookItemFileProgram{"GetBookItemFile.aspx"};

    // The names under which those programs know the documents.
    static constexpr QLatin1String bookCaseIndexXml{"bookcase"};
    static constexpr QLatin1String bookCaseUpdatelistXml{"updatelist"};
    static constexpr QLatin1String bookIndexXml{"index"};
    static constexpr QLatin1String bookUpdatelistXml{"updatelist"};

    static Settings& getInstance();

    const QString& wsUrl() const { return CaseSettings::getInstance().rootUrl(); }
    const QString& bookCaseID() const { return CaseSettings::getInstance().bookCaseID(); }
    const QString& infoUrl() const { return CaseSettings::getInstance().infoUrl(); }

    /// The folder that holds all that was fetched, ending in "/".
    const QString& bookCaseDir() const { return _bookCaseDir; }
    /// Names the folder of the book being read. The empty name changes nothing.
    void setBookDir(const QString& directory);
    /// The folder of the book being read, ending in "/". Reach its files through ComUtils::contentAddress().
    QString bookRootDir() const { return _bookCaseDir + _bookDir + u'/'; }

    double bookScale() const { return _bookScale; }
    /// Keeps the scale between 0.5 and 5.
    void setBookScale(double scale);

    /// "Y" or "N" for each book's folder: whether all of its files have been handled.
    Store& soBookStatus() const { return _soBookStatus; }
    bool isDownloaded(const QString& directory) const;
    void setDownloaded(const QString& directory, bool downloaded);

    /// For each book's folder, the publication date of the description in it.
    Store& soPubDate() const { return _soPubDate; }
    std::optional<double> storedPubDate(const QString& directory) const;
    void storePubDate(const QString& directory, double date);

    /// "Y" or "N" for each spread's id: whether its snapshot is to be renewed.
    Store& soPageSnapshotRenewStatus() const { return _soPageSnapshotRenewStatus; }

private:
    Settings();

    QString _bookCaseDir;
    QString _bookDir;
    double _bookScale = 1;
    Store& _soBookStatus;
    Store& _soPubDate;
    Store& _soPageSnapshotRenewStatus;
};

} // namespace quillo
