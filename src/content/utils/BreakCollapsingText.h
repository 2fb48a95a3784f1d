#pragma once

#include <QString>

#include <queue>
#include <vector>

namespace quillo {

/// A text that can lose characters anywhere, and find its first two breaks in a row, without being copied or
/// searched again each time. A break is two CR LF pairs. Positions are always those of the original text.
class BreakCollapsingText {
public:
    explicit BreakCollapsingText(const QString& text);

    void erase(qsizetype first, qsizetype last);
    /// The range must be at least as long as a break, and untouched so far.
    void replaceWithBreak(qsizetype first, qsizetype last);
    void collapseFirstDoubleBreak();

    QString toString() const;

private:
    // The characters form a ring, closed by one more link at the position after the last.
    struct Link {
        qsizetype previous;
        qsizetype next;
        QChar character;
        bool erased = false;
    };

    qsizetype end() const { return qsizetype(_links.size()) - 1; }
    void unlink(qsizetype position);
    bool startsDoubleBreak(qsizetype position) const;
    void noteDoubleBreaksBefore(qsizetype position);

    std::vector<Link> _links;
    /// Where double breaks began when last seen, the first on top.
    std::priority_queue<qsizetype, std::vector<qsizetype>, std::greater<>> _candidates;
};

} // namespace quillo
