#pragma once

#include "controls/LayoutHost.h"

#include <QColor>

namespace quillo {

/// A control that leaves its look to a skin: one of the theme's QML files, known by folder and name, whose
/// root has a `required property <control> hostComponent`. The control sets the root's `state`, and finds the
/// skin's parts with part().
///
/// A skin whose root declares `minimumWidth` and `minimumHeight` keeps the control at least that large,
/// whatever size the control is given.
///
/// A style has the value set on the control, else the one that the theme's style sheet gives its style name,
/// else the one that the sheet gives its class. The skin is the style `skinClass`; changing it replaces the
/// skin.
class SkinHost : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY stylesChanged)
    Q_PROPERTY(QString skinClass READ skinClass WRITE setSkinClass NOTIFY skinClassChanged)
    Q_PROPERTY(QColor chromeColor READ chromeColor WRITE setChromeColor NOTIFY stylesChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY stylesChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET resetBackgroundColor
                   NOTIFY stylesChanged)
    Q_PROPERTY(bool hasBackgroundColor READ hasBackgroundColor NOTIFY stylesChanged)
    Q_PROPERTY(qreal backgroundAlpha READ backgroundAlpha WRITE setBackgroundAlpha NOTIFY stylesChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY stylesChanged)

public:
    explicit SkinHost(QQuickItem* parent = nullptr);
    ~SkinHost() override;

    /// `fallback` if nothing gives the style a value.
    QVariant style(const QString& name, const QVariant& fallback = {}) const;
    /// An invalid value takes back what was set on the control.
    void setStyle(const QString& name, const QVariant& value);

    const QString& styleName() const { return _styleName; }
    void setStyleName(const QString& name);

    QString skinClass() const { return style("skinClass").toString(); }
    /// The empty text hands the choice back to the style sheet.
    void setSkinClass(const QString& name) { setStyle("skinClass", name.isEmpty() ? QVariant() : name); }
    QQuickItem* skin() const { return layout(); }

    /// White, the default, tints nothing.
    QColor chromeColor() const { return style("chromeColor", QColor(Qt::white)).value<QColor>(); }
    void setChromeColor(const QColor& color) { setStyle("chromeColor", color); }
    qreal cornerRadius() const { return style("cornerRadius", 0).toReal(); }
    void setCornerRadius(qreal radius) { setStyle("cornerRadius", radius); }
    QColor backgroundColor() const { return style("backgroundColor", QColor(0x636363)).value<QColor>(); }
    void setBackgroundColor(const QColor& color) { setStyle("backgroundColor", color); }
    void resetBackgroundColor() { setStyle("backgroundColor", {}); }
    bool hasBackgroundColor() const { return style("backgroundColor").isValid(); }
    qreal backgroundAlpha() const { return style("backgroundAlpha", 1).toReal(); }
    void setBackgroundAlpha(qreal alpha) { setStyle("backgroundAlpha", alpha); }
    int fontSize() const { return style("fontSize", 16).toInt(); }
    void setFontSize(int size) { setStyle("fontSize", size); }

signals:
    void stylesChanged();
    void skinClassChanged();

protected:
    /// The state that the skin is to show: "normal" or "disabled", unless the kind of control has others.
    virtual QString skinState() const;
    /// To be called whenever skinState() may have changed.
    void updateSkinState();

    virtual void skinAttached() {}
    virtual void skinDetaching() {}

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updateSkin();
    /// Enlarges a size that was given below the skin's minimum, and tells whether it had to.
    bool keepSkinMinimum();

    QString _styleName;
    QVariantHash _styles;
    QString _wornSkinClass;
};

} // namespace quillo
