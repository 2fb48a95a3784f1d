#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace quillo {

/// The engine that every layout and skin lives in.
QQmlEngine& sharedQmlEngine();

/// Makes the item that `component` declares, with its required `properties`, as a child of `parent`. A
/// mistake in our own QML is a programming error, and ends the process with Qt's message.
std::unique_ptr<QQuickItem> createQmlItem(QQmlComponent& component, QQuickItem* parent,
                                          const QVariantMap& properties = {});
/// The same for a QML file, by its resource path: ":/qml/Quillo/Shell/HeaderBarLayout.qml".
std::unique_ptr<QQuickItem> createQmlItem(const QString& path, QQuickItem* parent,
                                          const QVariantMap& properties = {});

/// Keeps `item` as large as `parent`.
void fillParent(QQuickItem* item, QQuickItem* parent);

} // namespace quillo
