#pragma once

// Takes the local-file URLs the program hands to the system browser, for
// the life of the object.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // The paths of the caught URLs, in order.
    QStringList paths() const
    {
        QStringList list;
        for (const QUrl& url : urls)
            list << url.toLocalFile();
        return list;
    }

    QList<QUrl> urls; //!< in the order they were opened

public slots:
    void open(const QUrl& url) { urls << url; }
};
