#pragma once

#include "web/WebFrame.h"

namespace quillo {

/// Runs one SWF animation, in a renderer process of its own. An animation is downloaded code: it can reach
/// the player's files and its own bytes, and nothing else. All that comes back from it is the page's title.
class AnimationPlayer : public quillo::WebFrame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AnimationHolder")

public:
    static constexpr EventType LOADED = "loaded";
    /// The animation could not be loaded, or its renderer has died.
    static constexpr EventType FAILED = "failed";

    explicit AnimationPlayer(const QByteArray& animation);

    /// Takes the page's title, or FAILED.
    Q_INVOKABLE void report(const QString& status);

protected:
    bool allows(const QUrl& url, Purpose purpose) const override;
};

} // namespace quillo
