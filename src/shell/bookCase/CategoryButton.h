#pragma once

#include "controls/ToggleButton.h"

namespace quillo {

class VoBookCategoryInfo;

/// The tab of one category, labelled with its name.
class CategoryButton : public ToggleButton {
public:
    explicit CategoryButton(std::shared_ptr<VoBookCategoryInfo> cateInfo = {});

    const std::shared_ptr<VoBookCategoryInfo>& voCateInfo() const { return _voCateInfo; }
    void setButtonLabel(const QString& label) { setLabel(label); }

private:
    std::shared_ptr<VoBookCategoryInfo> _voCateInfo;
};

} // namespace quillo
