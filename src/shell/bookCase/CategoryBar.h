#pragma once

#include "bookCase/CategoryButton.h"

#include <vector>

namespace quillo {

/// The tabs of the bookcase's categories, in a row that scrolls when it is too long for the bar. Announces
/// the chosen one with a bubbling BookCatEvent::CATEGORY_CHANGED: the first on its first arrival on the
/// stage.
class CategoryBar : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")

public:
    explicit CategoryBar(QQuickItem* parent = nullptr);

    /// Builds the tabs from BookCaseDataModel and chooses the first.
    void refresh();

    const std::vector<std::unique_ptr<CategoryButton>>& arrButton() const { return _arrButton; }

private:
    void onTabClick(Event& click);
    void announce(const CategoryButton& tab);

    qreal scrollPosition() const;
    void scrollTo(qreal position);

    QQuickItem* _viewport = nullptr;
    QQuickItem* _hgButtonBar = nullptr;
    std::vector<std::unique_ptr<CategoryButton>> _arrButton;
};

} // namespace quillo
