/*
 * Creates a node's content from a QML file, fits it to the node and looks up its parts by name.
 * loadLayout() turns a short name into a resource path and passes the node in as `host`;
 * replaceLayout() does the work for any path.
 */
#include "controls/LayoutHost.h"

#include "controls/Qml.h"

#include <QQmlContext>

namespace quillo {

void LayoutHost::loadLayout(const QString& name)
{
    replaceLayout(":/qml/" + name + ".qml", {{"host", QVariant::fromValue(this)}});
}

void LayoutHost::replaceLayout(const QString& path, const QVariantMap& properties)
{
    // The old layout is destroyed first, so pointers obtained from part() do not outlive this
    // call.
    _layout.reset();
    if (path.isEmpty())
        return;

    _layout = createQmlItem(path, this, properties);
    const auto takeImplicitSize = [this, root = _layout.get()] {
        setImplicitSize(root->implicitWidth(), root->implicitHeight());
    };
    connect(layout(), &QQuickItem::implicitWidthChanged, this, takeImplicitSize);
    connect(layout(), &QQuickItem::implicitHeightChanged, this, takeImplicitSize);
    takeImplicitSize();
    fillParent(layout(), this);

    // Children that the node already had stay above the new layout, which would otherwise be
    // stacked on top as the latest child.
    if (QQuickItem* lowest = childItems().constFirst(); lowest != layout())
        _layout->stackBefore(lowest);
}

QObject* LayoutHost::findPart(const char* id) const
{
    if (!_layout)
        return nullptr;
    // What a base of the file declares lies outside the file's own ids, and is found by its object name.
    const QString name = QLatin1String(id);
    QObject* declared = qmlContext(layout())->objectForName(name);
    return declared ? declared : _layout->findChild<QObject*>(name);
}

} // namespace quillo
