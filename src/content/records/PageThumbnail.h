#pragma once

#include "records/ISpread.h"

#include <QObject>

namespace quillo {

/// Stands for one spread in the page list of its topic, and remembers whether it matches the last search.
class PageThumbnail : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isMatch READ isMatch NOTIFY isMatchChanged)

public:
    explicit PageThumbnail(ISpread* page);

    /// Null after unload(), and once the spread has been deleted.
    ISpread* page() const { return _page.lock().get(); }
    /// The spread's record, or null.
    std::shared_ptr<VoPage> data() const;

    /// True until the first search.
    bool isMatch() const { return _isMatch; }
    /// Matches if the spread or one of its items holds the keyword and, with a radius above 0, if the spread
    /// or one of its items lies within that many metres of the device.
    void search(const QString& keyword, double radius = 0);

    void unload() { _page.reset(); }

signals:
    void isMatchChanged();

private:
    std::weak_ptr<ISpread> _page;
    bool _isMatch = true;
};

} // namespace quillo
