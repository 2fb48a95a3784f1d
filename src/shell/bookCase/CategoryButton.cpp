/*
 * Keeps the category that CategoryBar announces for this tab, and labels the tab "null" if there
 * is none.
 */
#include "bookCase/CategoryButton.h"

#include "records/VoBookCategoryInfo.h"

namespace quillo {

CategoryButton::CategoryButton(std::shared_ptr<VoBookCategoryInfo> cateInfo)
    : _voCateInfo(std::move(cateInfo))
{
    setButtonLabel(_voCateInfo ? _voCateInfo->name() : QStringLiteral("null"));
    setCornerRadius(2);
}

} // namespace quillo
