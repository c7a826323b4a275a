#pragma once

// A block programmed in Lua. The script is the text of parameter 0; the
// controller runs it, the studio only keeps it. The block has as many inputs
// and outputs as its two counts say (E1 ... E9, 10, 11, ... and A1 ... A9,
// 10, ...) and takes their labels from the script's sys_alias calls. Opening
// the script switches the operating mode on, so a right press on a port
// opens the script and never unlinks or inverts the port.

#include "FB_Base.h"

class FB_Lua_Script_Editor;

class FB_Lua_Script : public FB_Base
{
    Q_OBJECT
public:
    enum { Param_Script, Param_Inputs, Param_Outputs, Param_Event_Filter, Param_Password };
    // The most ports of either side the panel offers; a script file may hold
    // a larger count, which then builds this many ports.
    static constexpr int MostPorts = 128;

    FB_Lua_Script(FB_Page* page, DB_FB_Control* control);

    // What a script holds before the installer writes one: a comment rule,
    // and the input-change function with an empty body. Also what an empty
    // script is replaced by whenever a block is built from its record.
    static QString defaultScript();

    void setupParameterEditors(FB_Studio_Properties* panel) override;
    bool parametersAreDynamic() override;
    void parametersChanged() override;
    void onRuntimeMessage(Network_Message* message, const char* payload) override;
    // An open editor with unsaved text asks about it. When the block can
    // come back, "Änderungen speichern?": Ja stores it into the block first
    // (an edit of its own, so the undo of the deletion brings the block back
    // with it), Nein drops it, Abbrechen keeps the block. When it goes for
    // good, nothing could keep the text: the question says so, and only Ja
    // lets the block go.
    bool confirmRemoval(BlockRemoval removal) override;
    // The editor is open with text not stored.
    bool holdsUnsavedWork() const override;

    // Selects or deselects the block; a newly selected block labels its ports
    // from the script first, and the panel shows its editors built anew.
    virtual void selectBlock(bool select);

    // The ports from the two counts (their leading numbers; none for a text
    // without one or a negative count, at most MostPorts), each with its
    // plain label. Ports keep their bindings by index; removed ports take
    // theirs along. The block is laid out again.
    void updatePorts();
    // The labels of the script's sys_alias calls on the existing ports. The
    // size stays: the block widens to a longer label at its next layout.
    void parseAliases();

    // Null until the script is first opened.
    FB_Lua_Script_Editor* editor() const { return m_editor; }

public slots:
    void onShowDialog();
    // Reading and writing script files.
    void onImport();
    void onExport();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int portCount(int parameter) const;

    FB_Lua_Script_Editor* m_editor = nullptr; //!< a Qt child of the block; null until first opened
};
