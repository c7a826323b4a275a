#pragma once

// Takes the URLs of the given schemes (local files by default) that the
// program hands to the system browser, for the life of the object.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList& schemes = {QStringLiteral("file")})
        : m_schemes(schemes)
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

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

private:
    QStringList m_schemes; //!< the schemes this catcher answers
};
