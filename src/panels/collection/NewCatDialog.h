#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

/// Asks for the name of a new box. A click anywhere else, except on a text field, hides it again.
class NewCatDialog : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prompt READ prompt CONSTANT)

public:
    /// The user has accepted name().
    static constexpr EventType CONFIRM = "confirm";

    explicit NewCatDialog(QQuickItem* parent = nullptr);

    /// Keep the click that calls this from the stage, where it would count as one outside the dialog.
    void open();
    Q_INVOKABLE void confirm();

    /// What the entry holds until it is given the focus. It is as good a name as any other.
    static QString prompt() { return QStringLiteral("請輸入收藏盒名稱"); }
    QString name() const { return _txtCatName->property("text").toString(); }

private:
    void build();
    void onStageClick(Event& event);
    void close();

    QQuickItem* _txtCatName = nullptr;
};

} // namespace quillo
