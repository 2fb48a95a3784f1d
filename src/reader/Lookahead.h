#pragma once

namespace quillo {

class SuperRezi;

/// Has the pictures of the spreads that the reader is likely to see next made in the background, both as the
/// live spread shows them and as its half images, so that no frame of a turn waits for a decoder.
class Lookahead {
public:
    explicit Lookahead(const SuperRezi& view);

    /// The reader is going from one spread to another, or rests on one if they are the same.
    void follow(int from, int to);
    /// The same spreads are wanted at another size, or have got their half images.
    void refresh();
    /// Gives the book's pixels back.
    void stop();

private:
    void prepare(int index, int distance) const;

    const SuperRezi& _view;
    bool _following = false;
    int _from = 0;
    int _to = 0;
    int _heading = 1;
};

} // namespace quillo
