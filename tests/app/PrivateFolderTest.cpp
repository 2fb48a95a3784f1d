/*
 * Checks that privateFolder() maps differing ids to differing folder names under one parent.
 */
#include "application/PrivateFolder.h"
#include "support/TestSupport.h"

#include <QFileInfo>
#include <QSet>

namespace quillo {
namespace {

TEST(PrivateFolder, GivesEveryIdASafeFolderOfItsOwn)
{
    const QFileInfo plain(privateFolder("sample"));
    EXPECT_EQ(plain.fileName(), "sample");

    QSet<QString> taken{plain.fileName()};
    // "Sample" and "sample\n" come close to the plain name, the dotted and slashed ids could lead
    // elsewhere as paths, and 1000 letters exceed the 64 allowed below.
    for (const QString& id : QStringList{"Sample", "sample\n", ".", "..", "../sample", "/etc", "a:b", "書櫃",
                                         QString(1000, u'x')}) {
        const QFileInfo folder(privateFolder(id));
        EXPECT_EQ(folder.path(), plain.path());
        EXPECT_THAT(folder.fileName().toStdString(), testing::MatchesRegex("[a-z0-9_]{1,64}"));
        EXPECT_FALSE(taken.contains(folder.fileName())) << id.toStdString();
        taken.insert(folder.fileName());
    }
}

} // namespace
} // namespace quillo
