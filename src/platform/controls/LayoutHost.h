#pragma once

#include "display/Node.h"

#include <memory>

namespace quillo {

/// A node whose children are declared in a QML file. The file's root fills the node, lies beneath any other
/// child and lends the node its implicit size; it names the node as `required property MyPanel host`.
///
///     MyPanel::MyPanel(QQuickItem* parent) : LayoutHost(parent)
///     {
///         loadLayout("Quillo/Panels/MyPanelLayout");
///         addEventListener(part("btnClose"), PointerEvent::CLICK, this, &MyPanel::close);
///     }
///
/// Make such a class in C++ and mark it QML_UNCREATABLE. Qt forgets the bindings to an object that were made
/// while it was constructing that object for a QML file; a class that layouts do declare loads its own in
/// classBegin() instead.
class LayoutHost : public quillo::Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Node::Node;

    /// The object that the QML file declares under `id`, or null if it has none of that class.
    template <typename T = QQuickItem>
    T* part(const char* id) const
    {
        return qobject_cast<T*>(findPart(id));
    }

    /// The root of the QML file.
    QQuickItem* layout() const { return _layout.get(); }

protected:
    /// Takes the module's folder and the file's place in it, without ".qml". The bindings run at once, so
    /// call it from the most derived constructor, when the properties that they read are ready.
    void loadLayout(const QString& name);

    /// Replaces the layout with the file at a resource path, or with none for the empty path.
    void replaceLayout(const QString& path, const QVariantMap& properties);

private:
    QObject* findPart(const char* id) const;

    std::unique_ptr<QQuickItem> _layout;
};

} // namespace quillo
