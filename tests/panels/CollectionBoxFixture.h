/*
 * Sets up a collections panel for tests and translates its content to and from a short text.
 * fill() and content() work on the application's shared list of boxes, with or without a panel,
 * while showPanel() puts a panel on the stage and notes the subjects of double-clicked items in
 * `opened`. The accessors for rows and tiles need showPanel() to have run.
 */
#pragma once

#include "collection/CollectionBox.h"
#include "collection/CollectionCatRendererMobile2.h"
#include "collection/CollectionItemRendererMobile2.h"
#include "events/MediaObjectEvent.h"
#include "models/CollectionDataModel.h"
#include "support/StageTest.h"

namespace quillo::test {

/// A collections panel that fills the stage, and a notation for its content: "待分類:ab A:c B:" is three
/// boxes, with items whose subjects are single letters.
class CollectionBoxFixture : public StageTest {
public:
    using Row = CollectionCatRendererMobile2;
    using Tile = CollectionItemRendererMobile2;

    static RecordList<VoCollectionCat>& boxes()
    {
        return CollectionDataModel::getInstance().collectionCats();
    }

    static std::shared_ptr<VoCollectionItem> item(const QJsonObject& record)
    {
        return std::make_shared<VoCollectionItem>("-1", record);
    }

    /// The first box is the default one.
    static void fill(const QString& content)
    {
        // "待分類:ab A:c B:" gives boxes with 2, 1 and 0 items. The first is not editable, because
        // `filled` is still empty when it is made. An empty text still gives one box, without a
        // name.
        std::vector<std::shared_ptr<VoCollectionCat>> filled;
        for (const QString& entry : content.split(' ')) {
            filled.push_back(std::make_shared<VoCollectionCat>(
                QJsonObject{{"catName", entry.section(':', 0, 0)}, {"editable", !filled.empty()}}));
            for (const QChar letter : entry.section(':', 1))
                filled.back()->addItem(item({{"objType", "text"}, {"subject", QString(letter)}}));
        }
        // Replaces the whole list, so nothing remains of an earlier content.
        boxes().assign(filled);
    }

    // The reverse of fill(), so a test can compare texts. Subjects longer than one letter would
    // run together.
    static QString content()
    {
        QStringList entries;
        for (const auto& box : boxes()) {
            entries.append(box->catName() + ':');
            for (const auto& collected : box->items())
                entries.last() += collected->subject();
        }
        return entries.join(' ');
    }

    void showPanel()
    {
        // The fixture owns the panel; a second call replaces the first one.
        panel = std::make_unique<CollectionBox>();
        panel->setSize(stage()->size());
        addChild(stage(), panel.get());
        addEventListener(
            panel.get(), MediaObjectEvent::MEDIA_DOUBLE_CLICK, panel.get(), [this](MediaObjectEvent& event) {
                opened.append(std::get<std::shared_ptr<VoCollectionItem>>(event.objData)->subject());
            });
    }

    CollectionList* rows() const { return panel->part<CollectionList>("lstCollectionCats"); }
    CollectionList* tiles() const { return panel->part<CollectionList>("lstCollectionItems"); }
    Row* row(int index) const { return rendererAt<Row>(rows(), index); }
    Tile* tile(int index) const { return rendererAt<Tile>(tiles(), index); }
    static QPointF handleOf(const LayoutHost* renderer) { return centreOf(renderer->part("btnDrag")); }

    std::unique_ptr<CollectionBox> panel;
    QStringList opened;

private:
    template <typename Renderer>
    static Renderer* rendererAt(CollectionList* list, int index)
    {
        // Drawing a frame and handling events brings the renderers up to date with the list before
        // they are searched.
        list->window()->grabWindow();
        processEvents();
        for (auto* renderer : descendants<Renderer>(list)) {
            // A renderer may exist without being shown, so its index alone is not enough.
            if (renderer->index() == index && renderer->isVisible())
                return renderer;
        }
        // Throwing ends the test with a clear message, and callers never have to check for null.
        throw std::out_of_range("No entry " + std::to_string(index) + " is in sight");
    }
};

} // namespace quillo::test
