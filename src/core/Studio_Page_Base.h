#pragma once
// Placeholder of the page base until the page editor is built; its interface is the real one.

#include "DB_Address_Network_Telegram.h"

#include <QList>
#include <QString>
#include <QWidget>

class Network_Message;

// The base of program pages (type 0) and visualization pages (type 1). The page
// area calls the edit, zoom, mode, telegram, message and tick operations on
// every page, shown or not; each page checks its own conditions.
class Studio_Page_Base : public QWidget
{
    Q_OBJECT
public:
    explicit Studio_Page_Base(QWidget* parent = nullptr);

    int pageType() const { return m_pageType; }

    virtual QString caption() = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setModified(bool modified) = 0;
    virtual bool isModified() = 0;
    virtual void syncWithProject(bool store) = 0;
    virtual void updatePage() = 0;
    virtual QString pageId() = 0;
    virtual QList<QWidget*> selectedWidgets() = 0;
    virtual QWidget* currentElement() = 0;
    virtual void setOperatingMode(bool on) = 0;
    virtual void onTelegram(DB_Address_Network_Telegram telegram) = 0;
    virtual void onNetworkMessage(Network_Message* header, unsigned char* payload) = 0;
    virtual void setRuntimeReady(bool ready);
    virtual bool showElementHelp() = 0;
    virtual void onTimerTick(int period) = 0;
    virtual void onEdit_Delete() = 0;
    virtual void onEdit_Copy() = 0;
    virtual void onEdit_Cut() = 0;
    virtual void onEdit_Paste() = 0;
    virtual void onEdit_Undo() = 0;
    virtual void onEdit_SelectAll() = 0;
    virtual void onZoomPlus() = 0;
    virtual void onZoomMinus() = 0;
    virtual void onProcessClearSelection(QWidget* element) = 0;

protected:
    // Called once by each page's constructor before anything reads the type.
    void setPageType(int type) { m_pageType = type; }

private:
    int m_pageType = -1; //!< 0 program page, 1 visualization page
};
