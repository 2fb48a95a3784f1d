#pragma once

#include "records/RecordList.h"
#include "records/VoBookCaseInfo.h"
#include "records/VoBookCategoryInfo.h"
#include "records/VoBookInfo.h"

namespace quillo {

/// The bookcase, its categories and its books. Nothing that it hands out is null, and a new description
/// brings new records and lists, so whoever holds the former ones keeps them whole.
class BookCaseDataModel {
public:
    static BookCaseDataModel& getInstance();

    /// Takes a description; the one already held changes nothing. False, with the model left empty, unless it
    /// holds exactly one bookCaseInfo.
    [[nodiscard]] bool setData(const XmlElement& root);

    std::shared_ptr<VoBookCaseInfo> bookCaseInfo() const { return _bookCaseInfo; }
    std::shared_ptr<RecordList<VoBookCategoryInfo>> dataCategories() const { return _dataCategories; }
    std::shared_ptr<RecordList<VoBookInfo>> dataBooks() const { return _dataBooks; }

    /// The first book with that id, or null.
    std::shared_ptr<VoBookInfo> getBookInfo(const QString& dbid) const;

private:
    BookCaseDataModel() { reset(); }
    Q_DISABLE_COPY_MOVE(BookCaseDataModel)

    void reset();

    XmlElement _document;
    std::shared_ptr<VoBookCaseInfo> _bookCaseInfo;
    std::shared_ptr<RecordList<VoBookCategoryInfo>> _dataCategories;
    std::shared_ptr<RecordList<VoBookInfo>> _dataBooks;
};

} // namespace quillo
