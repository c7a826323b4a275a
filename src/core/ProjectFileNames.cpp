#include "ProjectFileNames.h"

#include <QFileInfo>

QString ProjectFileNames::fileNamePart(const QString& received)
{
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
    const QString name = fileNamePart(chosen);
    if (name.isEmpty())
        return chosen;
    if (name.endsWith(QLatin1Char('.')))
        return chosen + QLatin1String("zpro");
    if (!name.contains(QLatin1Char('.')))
        return chosen + QLatin1String(".zpro");
    return chosen;
}

QString ProjectFileNames::persistentBackupPath(const QString& folder, const QString& projectFile)
{
    const QString base = projectFile.isEmpty() ? QString() : QFileInfo(projectFile).baseName();
    return folder + base + QLatin1String("_persistent.db");
}
