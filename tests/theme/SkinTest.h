#pragma once

#include "controls/Qml.h"
#include "controls/ToggleButton.h"
#include "display/DisplayTree.h"
#include "support/StageTest.h"

namespace quillo::test {

/// Shows one control at a time on a mid-grey stage, against which both dark and light drawings stand out.
class SkinTest : public StageTest {
public:
    static constexpr QRgb ground = 0x808080;
    static constexpr QPoint origin{20, 20};

    SkinTest()
    {
        resizeStage(300, 200);
        stage()->window()->setColor(ground);
    }

    /// Replaces the control on the stage. Without a skin class it wears what the style sheet gives it.
    template <typename Host>
    Host* show(const QString& skinClass = {})
    {
        auto* host = new Host;
        _host.reset(host);
        host->setSkinClass(skinClass);
        host->setPosition(origin);
        addChild(stage(), host);
        return host;
    }

    /// The same for what a line of QML declares.
    template <typename Host>
    Host* declare(const QByteArray& qml)
    {
        QQmlComponent component(&sharedQmlEngine());
        component.setData("import QtQuick\nimport Quillo.Platform\nimport Quillo.Theme\n" + qml, {});
        _host = createQmlItem(component, stage());
        _host->setPosition(origin);
        return qobject_cast<Host*>(_host.get());
    }

    static QImage lookIn(const SkinHost* host, const QString& state)
    {
        host->skin()->setState(state);
        return screenshot();
    }

    static bool isBlank(const QImage& look)
    {
        QImage blank(look.size(), look.format());
        blank.fill(QColor(ground));
        return look == blank;
    }

    static QColor colorIn(const QQuickItem* item, qreal x, qreal y)
    {
        return colorAt(item->mapToScene({x, y}));
    }

    static QColor labelColor(const SkinHost* host)
    {
        return host->part("labelDisplay")->property("color").value<QColor>();
    }

    static inline const QStringList buttonStates{"up", "over", "down", "disabled"};
    static inline const QStringList toggleStates =
        buttonStates +
        QStringList{"upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"};

private:
    std::unique_ptr<QQuickItem> _host;
};

} // namespace quillo::test
