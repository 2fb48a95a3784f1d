/*
 * Supplies one QML engine for the process and creates items in it. Creation is split in two, so
 * that properties and parent are in place before bindings run. The overload for a path wraps the
 * file in a component and uses the same steps.
 */
#include "controls/Qml.h"

#include "core/ProcessWide.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace quillo {

QQmlEngine& sharedQmlEngine()
{
    return processWide<QQmlEngine>([] {
        auto* engine = new QQmlEngine;
        engine->addImportPath(QStringLiteral(":/qml"));
        return engine;
    });
}

std::unique_ptr<QQuickItem> createQmlItem(QQmlComponent& component, QQuickItem* parent,
                                          const QVariantMap& properties)
{
    // A component declared inside a QML file is created in that file's context and so sees its
    // ids; one loaded from a path has no such context and gets the root one.
    QQmlContext* context = component.creationContext();
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(
        component.beginCreate(context ? context : sharedQmlEngine().rootContext())));
    if (item) {
        // Before the bindings first run, so that they find their host and their parent.
        component.setInitialProperties(item.get(), properties);
        item->setParentItem(parent);
        component.completeCreate();
    }
    // Failure ends the process here, so callers need not check for null.
    if (!item || component.isError())
        qFatal("%s: %s", qUtf8Printable(component.url().toString()), qUtf8Printable(component.errorString()));
    return item;
}

std::unique_ptr<QQuickItem> createQmlItem(const QString& path, QQuickItem* parent,
                                          const QVariantMap& properties)
{
    QQmlComponent component(&sharedQmlEngine(), QUrl("qrc" + path));
    return createQmlItem(component, parent, properties);
}

void fillParent(QQuickItem* item, QQuickItem* parent)
{
    const auto fit = [item, parent] { item->setSize(parent->size()); };
    // With `item` as the context object, the connection ends when the item is destroyed, and fit()
    // cannot run on a dead item.
    QObject::connect(parent, &QQuickItem::widthChanged, item, fit);
    QObject::connect(parent, &QQuickItem::heightChanged, item, fit);
    fit();
}

} // namespace quillo
