#pragma once

#include "sample/layout/SpreadDraft.h"

namespace quillo::sample {

/// Lays an article out on a spread. It is a visitor of the article's form.
class ArticleLayout {
public:
    ArticleLayout(SpreadDraft& draft, const Issue& issue, const Article& article);

    void operator()(const Opener& opener);
    void operator()(const Story& story);
    void operator()(const Gallery& gallery);
    void operator()(const Slideshow& slideshow);
    void operator()(const Choice& choice);
    void operator()(const Film& film);
    void operator()(const Animation& animation);

private:
    /// The heading and the text, on the page that starts at x.
    void addProse(double x, double height);
    void addFacts();
    /// Lays out all but the exhibit itself, and returns an item for that.
    publishing::Item frameExhibit(const QString& kind);

    SpreadDraft& _draft;
    const Issue& _issue;
    const Article& _article;
};

} // namespace quillo::sample
