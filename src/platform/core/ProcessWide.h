#pragma once

#include <QCoreApplication>

#include <utility>

namespace quillo {

/// The one instance of T: made by `make` on first use, and deleted, last made first, while the application
/// object is still whole. A function-local static would outlive Qt, which QObjects do not survive.
template <typename T, typename Make>
T& processWide(Make make)
{
    static T* instance = nullptr;
    if (!instance) {
        instance = make();
        qAddPostRoutine([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace quillo
