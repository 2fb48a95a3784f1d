/*
 * Holds a text as a doubly linked ring, so that characters can be cut out without moving the rest,
 * and a heap of the positions where double breaks were seen. The constructor fills both. Each edit
 * relinks the neighbours and then looks a short way back for double breaks that it has made.
 * Entries in the heap can go out of date, so they are tested again before use.
 */
#include "utils/BreakCollapsingText.h"

namespace quillo {

namespace {

constexpr QStringView doubleBreak = u"\r\n\r\n\r\n\r\n";
constexpr qsizetype breakLength = doubleBreak.size() / 2;

} // namespace

BreakCollapsingText::BreakCollapsingText(const QString& text)
{
    const qsizetype size = text.size();
    _links.reserve(size + 1);
    // The extra link closes the ring at both ends. For "ab" the next positions are 1, 2, 0 and the
    // previous ones 2, 0, 1.
    for (qsizetype position = 0; position < size; ++position)
        _links.push_back({position == 0 ? size : position - 1, position + 1, text[position]});
    _links.push_back({size - 1, 0, QChar()});

    for (qsizetype position = 0; position < size; ++position) {
        if (startsDoubleBreak(position))
            _candidates.push(position);
    }
}

void BreakCollapsingText::erase(qsizetype first, qsizetype last)
{
    for (qsizetype position = first; position <= last; ++position)
        unlink(position);
    // An erased link keeps its own next, which still leads to the character after the range.
    noteDoubleBreaksBefore(_links[last].next);
}

void BreakCollapsingText::replaceWithBreak(qsizetype first, qsizetype last)
{
    for (qsizetype offset = 0; offset < breakLength; ++offset)
        _links[first + offset].character = doubleBreak[offset];
    for (qsizetype position = first + breakLength; position <= last; ++position)
        unlink(position);
    noteDoubleBreaksBefore(_links[last].next);
}

void BreakCollapsingText::collapseFirstDoubleBreak()
{
    // Edits leave old candidates in the heap; those that no longer start a double break are
    // dropped here.
    while (!_candidates.empty() && !startsDoubleBreak(_candidates.top()))
        _candidates.pop();
    if (_candidates.empty())
        return;

    // The first half goes. What came before it is followed by a break as it was, so nothing new is joined.
    qsizetype position = _candidates.top();
    for (qsizetype count = 0; count < breakLength; ++count) {
        unlink(position);
        position = _links[position].next;
    }
}

QString BreakCollapsingText::toString() const
{
    QString text;
    for (qsizetype position = _links.back().next; position != end(); position = _links[position].next)
        text += _links[position].character;
    return text;
}

void BreakCollapsingText::unlink(qsizetype position)
{
    Link& link = _links[position];
    // Unlinking twice would write outdated neighbours back into the ring.
    if (std::exchange(link.erased, true))
        return;
    _links[link.previous].next = link.next;
    _links[link.next].previous = link.previous;
}

bool BreakCollapsingText::startsDoubleBreak(qsizetype position) const
{
    // The walk follows the links, so the eight characters may have stood apart in the original.
    // The closing link holds a null character, which matches none of them and ends the walk.
    for (const QChar expected : doubleBreak) {
        if (_links[position].erased || _links[position].character != expected)
            return false;
        position = _links[position].next;
    }
    return true;
}

// Twelve steps back are enough: four cross a new break and eight the text before it. A double
// break that begins further back ends before the edit.
void BreakCollapsingText::noteDoubleBreaksBefore(qsizetype position)
{
    // An edit can complete any double break that reaches into it or into the break that it has put there.
    for (qsizetype count = 0; count < breakLength + doubleBreak.size(); ++count) {
        position = _links[position].previous;
        if (position == end())
            return;
        if (startsDoubleBreak(position))
            _candidates.push(position);
    }
}

} // namespace quillo
