/*
 * Stores the picture's address and signals only when it differs.
 */
#include "controls/ImageButton.h"

namespace quillo {

void ImageButton::setSource(const QString& source)
{
    if (std::exchange(_source, source) != source)
        emit sourceChanged();
}

} // namespace quillo
