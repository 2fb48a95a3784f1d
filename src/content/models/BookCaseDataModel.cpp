/*
 * Turns a description of the bookcase into records and keeps them for the process. setData first
 * compares, then resets, and fills the new lists only once the description has passed its check;
 * getBookInfo searches those lists.
 */
#include "models/BookCaseDataModel.h"

#include "core/ProcessWide.h"
#include "records/FieldReader.h"

namespace quillo {

BookCaseDataModel& BookCaseDataModel::getInstance()
{
    return processWide<BookCaseDataModel>([] { return new BookCaseDataModel; });
}

bool BookCaseDataModel::setData(const XmlElement& root)
{
    // An equal description returns before the reset, so the records that others hold remain the
    // current ones.
    if (_document && _document.hasSameTreeAs(root))
        return true;

    // A refused document is not held, or it would pass the test above the second time.
    reset();
    const std::vector<XmlElement> infos = root.children("bookCaseInfo");
    if (infos.size() != 1)
        return false;

    const FieldReader fields(root);
    // Held from here on, for the comparison at the next call.
    _document = root;
    _bookCaseInfo->setContent(infos.front());
    _dataCategories->assign(fields.records<VoBookCategoryInfo>("categories", "category"));
    _dataBooks->assign(fields.records<VoBookInfo>("books", "book"));
    return true;
}

std::shared_ptr<VoBookInfo> BookCaseDataModel::getBookInfo(const QString& dbid) const
{
    const auto found = std::ranges::find(*_dataBooks, dbid, &VoBookInfo::dbid);
    return found == _dataBooks->end() ? nullptr : *found;
}

void BookCaseDataModel::reset()
{
    _document = {};
    _bookCaseInfo = std::make_shared<VoBookCaseInfo>();
    _dataCategories = std::make_shared<RecordList<VoBookCategoryInfo>>();
    _dataBooks = std::make_shared<RecordList<VoBookInfo>>();
}

} // namespace quillo
