#include "controls/SkinHost.h"

#include "controls/ThemeFiles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace quillo {

namespace {

const QJsonObject& styleSheet()
{
    static const QJsonObject sheet = [] {
        QFile file(themeFile("stylesheet.json"));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }();
    return sheet;
}

} // namespace

SkinHost::SkinHost(QQuickItem* parent)
    : LayoutHost(parent)
{
    connect(this, &QQuickItem::enabledChanged, this, &SkinHost::updateSkinState);
    // The skin that the sheet gives the class: which class this is cannot be told during construction.
    addEventListener(this, ADDED_TO_STAGE, this, &SkinHost::updateSkin);
}

SkinHost::~SkinHost()
{
    // An item that dies under a disabled parent becomes enabled as it leaves it, when its skin is gone.
    disconnect(this, &QQuickItem::enabledChanged, this, &SkinHost::updateSkinState);
}

QVariant SkinHost::style(const QString& name, const QVariant& fallback) const
{
    QVariant value = _styles.value(name);
    if (value.isValid())
        return value;

    QJsonValue found = styleSheet()[u"styleNames"][_styleName][name];
    for (const QMetaObject* kind = metaObject(); kind && found.isUndefined(); kind = kind->superClass())
        found = styleSheet()[u"hosts"][QString(kind->className()).section("::", -1)][name];
    return found.isUndefined() ? fallback : found.toVariant();
}

void SkinHost::setStyle(const QString& name, const QVariant& value)
{
    if (_styles.value(name) == value)
        return;
    _styles.insert(name, value);
    emit stylesChanged();
    if (name == QLatin1String("skinClass"))
        updateSkin();
}

void SkinHost::setStyleName(const QString& name)
{
    if (std::exchange(_styleName, name) == name)
        return;
    emit stylesChanged();
    updateSkin();
}

QString SkinHost::skinState() const
{
    return isEnabled() ? "normal" : "disabled";
}

void SkinHost::updateSkinState()
{
    if (skin())
        skin()->setState(skinState());
}

void SkinHost::componentComplete()
{
    LayoutHost::componentComplete();
    updateSkin();
}

void SkinHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    if (keepSkinMinimum())
        return;
    LayoutHost::geometryChange(newGeometry, oldGeometry);
}

bool SkinHost::keepSkinMinimum()
{
    if (!skin())
        return false;
    // A size that follows the skin's own is never below its minimum, and must go on following it.
    const QSizeF given = size();
    QSizeF allowed = given;
    if (widthValid())
        allowed.setWidth(std::max(given.width(), skin()->property("minimumWidth").toReal()));
    if (heightValid())
        allowed.setHeight(std::max(given.height(), skin()->property("minimumHeight").toReal()));
    if (allowed == given)
        return false;

    // Unlike setWidth() and setHeight(), setSize() leaves in place a binding that asked for less, so that the
    // control still follows it once it asks for more. A test holds Qt to that.
    const bool followsWidth = !widthValid();
    const bool followsHeight = !heightValid();
    setSize(allowed);
    if (followsWidth)
        resetWidth();
    if (followsHeight)
        resetHeight();
    return true;
}

void SkinHost::updateSkin()
{
    const QString wanted = skinClass();
    if (!isComponentComplete() || wanted == _wornSkinClass)
        return;

    _wornSkinClass = wanted;
    if (skin())
        skinDetaching();
    replaceLayout(wanted.isEmpty() ? QString() : themeFile(wanted + ".qml"),
                  {{"hostComponent", QVariant::fromValue(this)}});
    updateSkinState();
    keepSkinMinimum();
    if (skin())
        skinAttached();
    emit skinClassChanged();
}

} // namespace quillo
