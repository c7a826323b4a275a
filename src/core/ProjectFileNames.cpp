/*
 * Builds file names as strings and asks the disk only whether a start folder exists. Received and
 * chosen names both pass through fileNamePart: a received one loses its own folders, a chosen one
 * keeps its path and at most gains an ending.
 */
#include "ProjectFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProjectFileNames::fileNamePart(const QString& received)
{
    // Without a separator both searches give -1, so mid(0) keeps the whole name.
    const int slash = qMax(received.lastIndexOf(QLatin1Char('/')), received.lastIndexOf(QLatin1Char('\\')));
    const QString name = received.mid(slash + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

QString ProjectFileNames::receivedProjectPath(const QString& folder, const QString& typed)
{
    QString name = fileNamePart(typed);
    if (name.isEmpty())
        return QString();
    if (!name.contains(QLatin1String(".zpro")))
        name += QLatin1String(".zpro");
    return folder + name;
}

QString ProjectFileNames::withProjectEnding(const QString& chosen)
{
    return withEnding(chosen, QStringLiteral("zpro"));
}

QString ProjectFileNames::withEnding(const QString& chosen, const QString& ending)
{
    // Only the name is tested, so the point in "v1.2/plan" does not count as an ending.
    const QString name = fileNamePart(chosen);
    if (name.isEmpty())
        return chosen;
    // Must precede the next test, which would find the point in "plan." and leave it without an
    // ending.
    if (name.endsWith(QLatin1Char('.')))
        return chosen + ending;
    if (!name.contains(QLatin1Char('.')))
        return chosen + QLatin1Char('.') + ending;
    return chosen;
}

QString ProjectFileNames::dialogStartFolder(const QString& remembered)
{
    const auto asFolder = [](const QString& path) {
        return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    };
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return asFolder(remembered);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return asFolder(documents);
    return asFolder(QDir::homePath());
}

QString ProjectFileNames::persistentBackupPath(const QString& folder, const QString& projectFile)
{
    // "plan.v2.zpro" gives "plan_persistent.db"; no separator is added, so the folder must end
    // with one.
    const QString base = projectFile.isEmpty() ? QString() : QFileInfo(projectFile).baseName();
    return folder + base + QLatin1String("_persistent.db");
}
