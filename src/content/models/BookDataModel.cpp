/*
 * Holds the records of one book and works out where a jump to the next or previous topic lands. A
 * spread with a topic moves to the neighbour in the list of topics; one without searches outwards
 * through the pages.
 */
#include "models/BookDataModel.h"

#include "core/ProcessWide.h"
#include "records/FieldReader.h"

namespace quillo {

namespace {

bool hasTopic(const VoPage& page)
{
    // The id "0" stands for no topic.
    return page.topicDBID() != u'0';
}

QString firstPageOf(VoTopic& topic)
{
    const auto page = topic.dataPages().isEmpty() ? nullptr : topic.dataPages().at(0)->data();
    return page ? page->pageDBID() : BookDataModel::noPage;
}

} // namespace

BookDataModel& BookDataModel::getInstance()
{
    return processWide<BookDataModel>([] { return new BookDataModel; });
}

bool BookDataModel::setData(const XmlElement& root, const QString& directory)
{
    // The former book is let go before the check, so a caller who may want it back takes
    // contents() first.
    reset();
    const std::vector<XmlElement> books = root.children("book");
    if (books.size() != 1)
        return false;

    const FieldReader fields(root);
    _dataBook->setContent(books.front());
    _dataBook->setBookDirectory(directory);
    _topics->assign(fields.records<VoTopic>("topics", "topic"));
    _dataPages->assign(fields.records<VoPage>("pages", "page"));
    return true;
}

void BookDataModel::restore(const Contents& contents)
{
    // Only pointers are exchanged: changes made to these records since contents() are still in
    // them.
    _dataBook = contents.dataBook;
    _topics = contents.topics;
    _dataPages = contents.dataPages;
}

double BookDataModel::ratioHW() const
{
    return _dataBook->bookWidth() == 0 ? 0 : double(_dataBook->bookHeight()) / _dataBook->bookWidth();
}

QString BookDataModel::getNextTopicPageDBID(int position, const VoPage& page) const
{
    if (hasTopic(page))
        return firstPageOfNeighbour(page.topicDBID(), 1);
    const VoPage* next = nearestPageWithTopic(position, 1);
    return next ? next->pageDBID() : noPage;
}

QString BookDataModel::getPrevTopicPageDBID(int position, const VoPage& page) const
{
    if (hasTopic(page))
        return firstPageOfNeighbour(page.topicDBID(), -1);
    // Going back, the search meets the near end of a topic, so its first page is looked up. With
    // pages of topics A, A, none, B, the third page leads back to the first page of A, but forward
    // straight to the page of B.
    const VoPage* earlier = nearestPageWithTopic(position, -1);
    for (int index = _topics->size() - 1; earlier && index >= 0; --index) {
        if (_topics->at(index)->dbid() == earlier->topicDBID())
            return firstPageOf(*_topics->at(index));
    }
    return noPage;
}

void BookDataModel::reset()
{
    _dataBook = std::make_shared<VoBook>();
    _topics = std::make_shared<RecordList<VoTopic>>();
    _dataPages = std::make_shared<RecordList<VoPage>>();
}

const VoPage* BookDataModel::nearestPageWithTopic(int position, int step) const
{
    // The page at position itself is skipped.
    for (int index = position + step; index >= 0 && index < _dataPages->size(); index += step) {
        if (hasTopic(*_dataPages->at(index)))
            return _dataPages->at(index).get();
    }
    return nullptr;
}

QString BookDataModel::firstPageOfNeighbour(const QString& topicDBID, int step) const
{
    const auto topic = std::ranges::find(*_topics, topicDBID, &VoTopic::dbid);
    const int neighbour = int(topic - _topics->begin()) + step;
    // The test for end() is needed: with three topics, an unknown id and step -1 give 2, which
    // looks like a valid index.
    if (topic == _topics->end() || neighbour < 0 || neighbour >= _topics->size())
        return noPage;
    return firstPageOf(*_topics->at(neighbour));
}

} // namespace quillo
