/*
 * Turns paths into addresses that this system can load, and HTML into plain text. The tags are
 * searched for in the unchanged string while a BreakCollapsingText takes the edits, so the
 * positions found stay valid throughout the loop.
 */
#include "utils/ComUtils.h"

#include "core/Capabilities.h"
#include "core/Files.h"
#include "settings/Settings.h"
#include "utils/BreakCollapsingText.h"

#include <QDir>

#include <algorithm>

namespace quillo {

namespace {

// The tag comes without its angle brackets and is compared as a whole: "br" matches, "br/" does
// not.
bool isBreakTag(QStringView tag)
{
    return std::ranges::any_of(std::array{u"/P", u"/BR", u"BR"},
                               [&](QStringView name) { return tag.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

QString ComUtils::contentAddress(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString& bookCase = Settings::getInstance().bookCaseDir();
    const auto path = confinedPath(bookCase, QDir(bookCase).relativeFilePath(folder + u'/' + name));
    // The empty kind keeps a separator from being added after a file name.
    return path && QDir::isAbsolutePath(folder) ? getRealPathWithOS(*path, {}) : QString();
}

QString ComUtils::getRealPathWithOS(QString path, const QString& kind)
{
    const Capabilities& device = Capabilities::current();
    if (kind == u"dir" && !path.endsWith(u'/') && !path.endsWith(device.pathSeparator))
        path += device.pathSeparator;
    path.replace(u'/', device.pathSeparator);

    const auto runsOn = [&](QStringView system) { return device.os.contains(system); };
    if (runsOn(u"Windows"))
        return path;
    if (std::ranges::any_of(std::array{u"Mac", u"Linux", u"iPhone", u"iPad"}, runsOn))
        return "file://" + path;
    return {};
}

QString ComUtils::return_No_Formate2(const QString& html)
{
    BreakCollapsingText text(html);
    // Beyond the last ">" no search is made, so a long run of unclosed "<" does not cause a scan
    // to the end for each.
    const qsizetype lastClose = html.lastIndexOf(u'>');
    for (qsizetype open = html.indexOf(u'<'); open >= 0;) {
        // A "<" that nothing closes goes alone.
        const qsizetype close = open < lastClose ? html.indexOf(u'>', open) : open;
        // The shortest break tags, such as <br> and </p>, have four characters, just the length
        // that replaceWithBreak() needs.
        if (close > open && isBreakTag(QStringView(html).sliced(open + 1, close - open - 1)))
            text.replaceWithBreak(open, close);
        else
            text.erase(open, close);
        // Collapsing after each tag keeps breaks from piling up: "a<br><br><br>b" ends with one
        // break.
        text.collapseFirstDoubleBreak();
        open = html.indexOf(u'<', close + 1);
    }
    return text.toString();
}

} // namespace quillo
