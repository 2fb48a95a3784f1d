/*
 * Fills the shared edition from three build-time macros, in the order in which Edition declares
 * its members.
 */
#include "settings/CaseSettings.h"

#include "BuiltEdition.h"
#include "core/ProcessWide.h"

namespace quillo {

CaseSettings& CaseSettings::getInstance()
{
    return processWide<CaseSettings>([] { return new CaseSettings; });
}

CaseSettings::CaseSettings()
    : _edition{QUILLO_BOOKCASE_ID, QUILLO_ROOT_URL, QUILLO_INFO_URL}
{
}

} // namespace quillo
