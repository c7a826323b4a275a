#pragma once
// Placeholder of the block properties panel until the page editor is built:
// it records the requests of the blocks.
//
// Tests that read its recorded calls (StandInCalls.h); the change that
// replaces it turns them into checks of what the user gets:
//   tests/blocks/FB_BaseTest.cpp

#include <QWidget>

class FB_Base;

class FB_Studio_Properties : public QWidget
{
    Q_OBJECT
public:
    explicit FB_Studio_Properties(QWidget* parent = nullptr);

    // Recorded as "FB_Studio_Properties::rebuildParameters(<block id>,<force>)".
    void rebuildParameters(FB_Base* block, bool force);
};
