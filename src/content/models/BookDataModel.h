#pragma once

#include "records/VoBook.h"
#include "records/VoPage.h"
#include "records/VoTopic.h"

namespace quillo {

/// The book that is being opened or read. Nothing that it hands out is null, and a new description brings new
/// records and lists, so whoever holds the former ones keeps them whole.
class BookDataModel {
public:
    /// What the topic look-ups give when there is nowhere to go.
    static constexpr QLatin1String noPage{"-1"};

    /// All that the model holds of one book.
    struct Contents {
        std::shared_ptr<VoBook> dataBook;
        std::shared_ptr<RecordList<VoTopic>> topics;
        std::shared_ptr<RecordList<VoPage>> dataPages;
    };

    static BookDataModel& getInstance();

    /// Takes the description of the book in the folder `directory`. False, with the model left empty, unless
    /// it holds exactly one book.
    [[nodiscard]] bool setData(const XmlElement& root, const QString& directory);

    Contents contents() const { return {_dataBook, _topics, _dataPages}; }
    /// Goes back to a book that it held before.
    void restore(const Contents& contents);

    std::shared_ptr<VoBook> dataBook() const { return _dataBook; }
    std::shared_ptr<RecordList<VoTopic>> topics() const { return _topics; }
    /// The spreads between the covers.
    std::shared_ptr<RecordList<VoPage>> dataPages() const { return _dataPages; }

    /// The height of a spread divided by its width; 0 for a book without a width.
    double ratioHW() const;

    /// The id of the spread to go to from `page`, which is at `position` in dataPages(). The topics know
    /// their spreads only once the book view has been built.
    QString getNextTopicPageDBID(int position, const VoPage& page) const;
    QString getPrevTopicPageDBID(int position, const VoPage& page) const;

private:
    BookDataModel() { reset(); }
    Q_DISABLE_COPY_MOVE(BookDataModel)

    void reset();
    const VoPage* nearestPageWithTopic(int position, int step) const;
    QString firstPageOfNeighbour(const QString& topicDBID, int step) const;

    std::shared_ptr<VoBook> _dataBook;
    std::shared_ptr<RecordList<VoTopic>> _topics;
    std::shared_ptr<RecordList<VoPage>> _dataPages;
};

} // namespace quillo
