/*
 * Puts a topic panel on the stage, opens a generated book in it and reads back what it shows.
 * Opening writes the book, points the settings at it, fills the model, ties each page to its topic
 * through a thumbnail and only then refreshes the panel, which must therefore exist already. The
 * readers answer by page id, in ascending order.
 */
#pragma once

#include "events/PageEvent.h"
#include "models/BookDataModel.h"
#include "publishing/Publishing.h"
#include "settings/Settings.h"
#include "support/StageTest.h"
#include "topic/GeoController.h"
#include "topic/TopicItemContainer.h"
#include "topic/TopicPanel.h"

namespace quillo::test {

/// A topic panel that fills the stage.
class TopicPanelFixture : public StageTest {
public:
    struct Spread : ISpread {
        std::shared_ptr<VoPage> data() const override { return record; }
        std::shared_ptr<VoPage> record;
    };

    void showPanel()
    {
        // A second call destroys the former panel. The size is taken from the stage here, so
        // resize the stage first.
        panel = std::make_unique<TopicPanel>();
        panel->setSize(stage()->size());
        addChild(stage(), panel.get());
        addEventListener(panel.get(), PageEvent::JUMP_TO_PAGE, panel.get(),
                         [this](PageEvent& event) { jumps.append(event.targetPageDBID); });
    }

    /// Does for the topics what a book view does, and refreshes the panel.
    void open(const publishing::Book& book)
    {
        publishing::installBook(book, Settings::getInstance().bookCaseDir());
        Settings::getInstance().setBookDir(book.directory());
        auto& model = BookDataModel::getInstance();
        // A failed assertion returns from open only; the test that called it runs on.
        ASSERT_TRUE(model.setData(*XmlElement::parse(publishing::indexXml(book)), book.directory()));
        for (const auto& page : *model.dataPages()) {
            spreads.emplace_back().record = page;
            const auto topic = std::ranges::find(*model.topics(), page->topicDBID(), &VoTopic::dbid);
            if (topic != model.topics()->end())
                (*topic)->addPage(std::make_shared<PageThumbnail>(&spreads.back()));
        }
        panel->refresh();
    }

    /// The rows on show, by the ids of their spreads.
    std::map<int, TopicItemRenderer*> rows() const
    {
        // Rows come into being as frames are drawn, so one is forced before looking for them.
        screenshot();
        processEvents();
        std::map<int, TopicItemRenderer*> found;
        for (auto* row : descendants<TopicItemRenderer>(panel.get())) {
            if (row->isVisible())
                found[row->data()->data()->pageDBID().toInt()] = row;
        }
        return found;
    }

    /// The spreads whose thumbnails are on show and not dimmed.
    std::vector<int> matches() const
    {
        std::vector<int> ids;
        for (const auto& [id, row] : rows()) {
            if (row->part("imgThumbnailL")->opacity() == 1)
                ids.push_back(id);
        }
        return ids;
    }

    GeoController* geo() const { return panel->part<GeoController>("geoController"); }
    QPointF scrolled() const
    {
        return panel->part<TopicItemContainer>("topicItemContainer")->sight().topLeft();
    }

    // Thumbnails point into this container. It has to be a list, whose elements stay put as it
    // grows, and to stand before the panel, which is then destroyed first.
    std::list<Spread> spreads;
    std::unique_ptr<TopicPanel> panel;
    QStringList jumps;
};

} // namespace quillo::test
