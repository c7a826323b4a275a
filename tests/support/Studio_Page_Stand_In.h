#pragma once
// Placeholder: the behaviour of the visualization page placeholder, and the
// recording page of the tests (tests/support/RecordingPageHost.h). The tests
// that read the calls it records are named in Widget_Page.h; the studio tests
// of how calls reach the pages read those of the recording page.

#include "Studio_Page_Base.h"

// Keeps caption, id and modified flag and records every other call (see
// StandInCalls.h) as "<class>::<operation>(...)".
class Studio_Page_Stand_In : public Studio_Page_Base
{
    Q_OBJECT
public:
    Studio_Page_Stand_In(QWidget* parent, int type, const QString& className, const QString& id,
                         const QString& caption);

    QString caption() override { return m_caption; }
    void setCaption(const QString& caption) override { m_caption = caption; }
    void setModified(bool modified) override;
    bool isModified() override { return m_modified; }
    void syncWithProject(bool store) override;
    void updatePage() override;
    QString pageId() override { return m_id; }
    QList<QWidget*> selectedWidgets() override { return {}; }
    QWidget* currentElement() override { return nullptr; }
    void setOperatingMode(bool on) override;
    void onTelegram(DB_Address_Network_Telegram telegram) override;
    void onNetworkMessage(Network_Message* header, unsigned char* payload) override;
    void setRuntimeReady(bool ready) override;
    bool showElementHelp() override { return false; }
    void onTimerTick(int period) override;
    void onEdit_Delete() override { record("onEdit_Delete()"); }
    void onEdit_Copy() override { record("onEdit_Copy()"); }
    void onEdit_Cut() override { record("onEdit_Cut()"); }
    void onEdit_Paste() override { record("onEdit_Paste()"); }
    void onEdit_Undo() override { record("onEdit_Undo()"); }
    void onEdit_SelectAll() override { record("onEdit_SelectAll()"); }
    void onZoomPlus() override { record("onZoomPlus()"); }
    void onZoomMinus() override { record("onZoomMinus()"); }
    void onProcessClearSelection(QWidget*) override { record("onProcessClearSelection()"); }

protected:
    void record(const QString& call);

private:
    QString m_className; //!< recorded as the caller's class
    QString m_id;        //!< page id
    QString m_caption;   //!< page caption
    bool m_modified = false; //!< page modified flag
};
