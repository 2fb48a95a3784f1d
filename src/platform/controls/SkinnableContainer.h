#pragma once

#include "controls/SkinHost.h"

namespace quillo {

/// A container with a skin for its background. The children that a layout declares in it are shown in the
/// skin's `contentGroup`, and outlive a change of skin.
class SkinnableContainer : public quillo::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> content READ content CONSTANT)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit SkinnableContainer(QQuickItem* parent = nullptr);

    /// The parent of the container's children.
    QQuickItem* contentItem() const { return _contentItem; }
    QQmlListProperty<QObject> content() const;

protected:
    void skinAttached() override;
    void skinDetaching() override;

private:
    void showContentIn(QQuickItem* group);

    QQuickItem* _contentItem = new QQuickItem(this);
};

} // namespace quillo
