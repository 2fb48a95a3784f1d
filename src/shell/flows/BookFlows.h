#pragma once

#include "flows/BookLoader.h"
#include "models/BookDataModel.h"

namespace quillo {

class BookEvent;
class BookPageEvent;
class Quillo;

/// The ways into a book and out of it: the shelf's commands, links from one book into another and back, and
/// the return to the bookcase. A failure leaves the shell on the screen that it was on.
class BookFlows : public QObject {
public:
    explicit BookFlows(Quillo& shell);

private:
    void viewBook(BookEvent& event);
    void swiftToBookPage(const BookPageEvent& link);
    void returnToSourceBook();
    void loadBook();
    void onBookViewReady();
    void onLoadFailed();
    void backToBookCase();

    Quillo& _shell;
    BookLoader _loader;
    /// What the model held when the book on show was opened.
    std::optional<BookDataModel::Contents> _openBook;
};

} // namespace quillo
