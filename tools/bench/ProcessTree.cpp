/*
 * Adds up the processes, threads, open files and memory of this process and its descendants, as
 * /proc shows them. addProcess() counts one process, then calls itself for each process that names
 * it as parent.
 */
#include "bench/ProcessTree.h"

#include <QCoreApplication>
#include <QDir>

namespace quillo::bench {

namespace {

// Empty for a process that has ended meanwhile.
QByteArray procFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList procEntries(const QString& folder)
{
    // Descriptors of sockets and pipes are links to no existing file, which QDir lists only with
    // the System flag.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

void addProcess(ProcessTree& tree, const QString& id)
{
    const QString folder = "/proc/" + id;
    const QStringList threads = procEntries(folder + "/task");
    tree.processes += 1;
    tree.threads += double(threads.size());
    tree.openFiles += double(procEntries(folder + "/fd").size());

    const QByteArray memory = procFile(folder + "/smaps_rollup");
    // The colon keeps fields such as Pss_Anon from matching. The value is in kB, and a process
    // whose file cannot be read adds no memory.
    if (const qsizetype field = memory.indexOf("Pss:"); field >= 0)
        tree.memoryMiB += double(std::atoll(memory.constData() + field + 4)) / 1024;

    // The line break at the end makes the match exact: parent 12 does not match a line that names
    // 123.
    const QByteArray parentLine = "\nPPid:\t" + id.toLatin1() + '\n';
    const QStringList others = QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs);
    for (const QString& other : others) {
        if (procFile("/proc/" + other + "/status").contains(parentLine))
            addProcess(tree, other);
    }
}

} // namespace

ProcessTree ProcessTree::measure()
{
    ProcessTree tree;
    addProcess(tree, QString::number(QCoreApplication::applicationPid()));
    return tree;
}

} // namespace quillo::bench
