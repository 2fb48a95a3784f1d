#pragma once

#include <QObject>

namespace quillo {

class Quillo;

/// The way from the start to the shelf: it waits for the first word on the network, has the bookcase loaded,
/// and keeps a prompt up while a category fills the shelf. A failure is shown, and nothing is tried again.
class BookCaseFlow : public QObject {
public:
    explicit BookCaseFlow(Quillo& shell);

    void start();

private:
    void onNetStatusHandler();
    void loadBookCase();
    void onLoaded();
    void onCategoryChanged();
    void onShelfSettled();

    Quillo& _shell;
};

} // namespace quillo
