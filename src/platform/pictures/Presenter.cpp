#include "pictures/Presenter.h"

#include "core/ProcessWide.h"
#include "pictures/Picture.h"

namespace quillo {

namespace {

// Room for the spread on show and those next to it, each as it is and as its half images.
constexpr qint64 budgetInScreenfuls = 10;
constexpr qint64 smallestBudget = qint64(64) << 20;
// What is in sight is protected from the budget, but a hostile page must not get all it asks for.
constexpr qint64 mostBytesInSight = qint64(768) << 20;

} // namespace

Presenter& Presenter::instance()
{
    return processWide<Presenter>([] { return new Presenter; });
}

Presenter::Presenter()
{
    connect(&PictureCache::instance(), &PictureCache::unreadable, this, &Presenter::tellUnreadable,
            Qt::QueuedConnection);
}

void Presenter::attach(QQuickWindow* window)
{
    connect(window, &QQuickWindow::afterAnimating, this, [this] { present(Wait::UntilNoneIsBlank); });
    connect(&PictureCache::instance(), &PictureCache::orderDone, window, &QQuickWindow::update,
            Qt::QueuedConnection);

    const auto fitBudget = [window] {
        const PixelGrid screenful{window->size() * window->effectiveDevicePixelRatio()};
        PictureCache::instance().setBudget(std::max(smallestBudget, budgetInScreenfuls * screenful.bytes()));
    };
    connect(window, &QWindow::widthChanged, this, fitBudget);
    connect(window, &QWindow::heightChanged, this, fitBudget);
}

void Presenter::present(Wait wait)
{
    // Everything is ordered before anything is waited for, so that the workers share the decoding.
    std::vector<Picture*> awaited;
    qint64 allowance = mostBytesInSight;
    for (Picture* picture : std::as_const(_pictures)) {
        const Picture::Readiness readiness = picture->requestPixels(allowance);
        if (readiness == Picture::Readiness::Blank ||
            (readiness == Picture::Readiness::Provisional && wait == Wait::UntilSharp)) {
            awaited.push_back(picture);
        }
    }
    for (Picture* picture : awaited)
        picture->awaitPixels();
}

// Those off the stage hear of it when they come back.
void Presenter::tellUnreadable(const QString& key)
{
    std::vector<QPointer<Picture>> showing;
    for (Picture* picture : std::as_const(_pictures)) {
        if (picture->picture() && picture->picture()->key() == key)
            showing.emplace_back(picture);
    }
    // Each may drop others.
    for (const QPointer<Picture>& picture : showing) {
        if (picture)
            picture->noticeUnreadable();
    }
}

} // namespace quillo
