// Every block class of the expected table, made new by the page's factory:
// its ports, invertible marks, parameters, editor rows, help page and caption
// are the ones written down for it, in German and with the English
// translation loaded.

#include "BlockFixture.h"
#include "ExpectedBlockClasses.h"

#include "FB_Studio_Properties.h"
#include "PanelRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <QUuid>

namespace {

// An editor row as the panel shows it.
struct ShownEditor {
    // An editor that is none of the three widget types tested in shownEditors keeps this kind and
    // so counts as a line edit.
    EditorKind kind = EditorKind::LineEdit;
    int parameter = -1;
    int decimals = 0;
    double minimum = 0;
    double maximum = 0;
    std::string suffix;
    std::vector<std::string> entries;
    std::string label;   //!< the row's caption
    std::string toolTip; //!< of the editor
};

// Reads the rows back from the panel's widgets in the order parameterRows lists them, because
// checkEveryRow compares them with the expected editors index by index.
std::vector<ShownEditor> shownEditors(FB_Studio_Properties* panel)
{
    std::vector<ShownEditor> rows;
    for (const PanelRow& row : parameterRows(panel)) {
        QWidget* editor = row.right;
        // A negative index marks a widget that edits no parameter. Keeping such a row would shift
        // the later ones against the expected editors.
        if (parameterIndexOf(editor) < 0)
            continue;
        ShownEditor shown;
        shown.parameter = parameterIndexOf(editor);
        shown.toolTip = row.toolTip.toStdString();
        shown.label = row.caption.toStdString();
        // Limits, decimals and suffix are read from spin boxes only. For the other kinds they keep
        // their defaults, so the caller compares them only where a spin box is expected.
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(editor)) {
            shown.kind = EditorKind::SpinBox;
            shown.decimals = spin->decimals();
            shown.minimum = spin->minimum();
            shown.maximum = spin->maximum();
            shown.suffix = spin->suffix().toStdString();
        } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            shown.kind = EditorKind::ComboBox;
            for (int i = 0; i < combo->count(); ++i)
                shown.entries.push_back(combo->itemText(i).toStdString());
        } else if (qobject_cast<QCheckBox*>(editor)) {
            shown.kind = EditorKind::CheckBox;
        }
        rows.push_back(shown);
    }
    return rows;
}

// The German text as the block shows it in the loaded language: translated in
// the class's context; a numbered text ("Eingang 3") by its source ("Eingang %1")
// or by its word alone ("Ausgang") followed by the number.
class Language
{
public:
    // The translator is kept by pointer and not owned, so it must outlive this object. Without
    // one, text() and either() return the German.
    explicit Language(const QTranslator* english = nullptr)
        : m_english(english)
    {
    }

    // Tries the whole text first, then its numbered format, then the bare word, and takes the
    // first translation found.
    std::string text(const std::string& context, const std::string& german) const
    {
        // An empty text has nothing to look up and would otherwise come out as a failed
        // translation.
        if (!m_english || german.empty())
            return german;
        const QString source = QString::fromStdString(german);
        QString shown = m_english->translate(context.c_str(), german.c_str());
        if (shown.isEmpty()) {
            // The first group is greedy and the number must end the text: "Wert 2 3" splits into
            // "Wert 2" and "3", while "3 Werte" does not match.
            const QRegularExpressionMatch numbered =
                QRegularExpression(QStringLiteral("^(.*) (\\d+)$")).match(source);
            if (numbered.hasMatch()) {
                const QByteArray format = (numbered.captured(1) + QStringLiteral(" %1")).toUtf8();
                const QString translated = m_english->translate(context.c_str(), format.constData());
                const QString word = m_english->translate(context.c_str(), numbered.captured(1).toUtf8().constData());
                // The format wins over the word because it can place the number elsewhere. For
                // "Eingang 3" the translation of "Eingang %1" gets 3 for its %1; failing that, the
                // translation of "Eingang" gets " 3" appended.
                if (!translated.isEmpty())
                    shown = translated.arg(numbered.captured(2).toInt());
                else if (!word.isEmpty())
                    shown = word + QLatin1Char(' ') + numbered.captured(2);
            }
        }
        // No translation shows as "(untranslated ...)", so the comparison fails on it.
        return shown.isEmpty() ? "(untranslated " + german + ")" : shown.toStdString();
    }

    // A text that is no one translated text: German, or as written down for English.
    const std::string& either(const std::string& german, const std::string& english) const
    {
        return m_english ? english : german;
    }

    // Entries of a list translated as one text and then split at ";".
    std::vector<std::string> listTexts(const std::string& context, const std::vector<std::string>& german) const
    {
        // The lookup needs the source text in one piece, so {"Aus", "Ein"} is first joined to
        // "Aus;Ein". If that has no translation, the marker text is split instead and the
        // comparison still fails.
        std::string list;
        for (const std::string& entry : german)
            list += (list.empty() ? "" : ";") + entry;
        std::vector<std::string> shown;
        for (const QString& entry : QString::fromStdString(text(context, list)).split(QLatin1Char(';')))
            shown.push_back(entry.toStdString());
        return shown;
    }

    // Here each entry is a source text of its own, so one missing translation spoils only that
    // entry.
    std::vector<std::string> texts(const std::string& context, const std::vector<std::string>& german) const
    {
        std::vector<std::string> shown;
        for (const std::string& text : german)
            shown.push_back(this->text(context, text));
        return shown;
    }

private:
    const QTranslator* m_english; //!< null: the German source texts
};

// Both overloads give pairs of short name and label in port order, so a single comparison covers
// the number of ports, their order and their texts.
std::vector<std::pair<std::string, std::string>> portTexts(const std::vector<DB_FB_Control::PORT>& ports)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const DB_FB_Control::PORT& port : ports)
        texts.emplace_back(port.shortName, port.label);
    return texts;
}

std::vector<std::pair<std::string, std::string>> portTexts(const std::vector<ExpectedPort>& ports,
                                                           const std::string& context, const Language& language)
{
    std::vector<std::pair<std::string, std::string>> texts;
    // The short name is compared as it stands in every language. A label with its own English text
    // skips the lookup, since no single source text would yield it.
    for (const ExpectedPort& port : ports)
        texts.emplace_back(port.shortName, port.english.empty() ? language.text(context, port.label)
                                                                 : language.either(port.label, port.english));
    return texts;
}

} // namespace

// Takes each expected row through the same steps: make the block, compare its record, then show it
// in the properties panel and compare the editors. The two tests differ only in the language they
// pass in.
class BlockClassTableTest : public BlockFixture
{
protected:
    // A parameter without a tool tip of its own shows its label.
    static std::string toolTip(const ExpectedParameter& parameter, const std::string& context,
                               const Language& language)
    {
        // The fallback is chosen before translating, so a label standing in for a tool tip is
        // looked up like any other text.
        return language.text(context, parameter.toolTip.empty() ? parameter.label : parameter.toolTip);
    }

    // Compares the registry's entry with the row before the page makes the block. An unknown type
    // id returns null, which the caller's ASSERT_TRUE reports; ASSERT macros cannot be used here
    // because the function returns a value.
    FB_Base* createThroughTheTable(const ExpectedBlockClass& row, const Language& language)
    {
        const BlockType* type = BlockTypeRegistry::find(row.typeId);
        EXPECT_TRUE(type);
        if (!type)
            return nullptr;
        EXPECT_EQ(type->className, row.className);
        EXPECT_EQ(type->helpFile, row.helpFile);
        // The caption is translated in the context "FB_Base", not in that of the block's own class
        // as the ports and parameters are.
        EXPECT_EQ(FB_Base::blockCaption(row.typeId).toStdString(), language.text("FB_Base", row.caption));
        return page->createNewBlock(row.typeId, 0, 0);
    }

    // A complete class that no row of the type table names, so neither the
    // factory nor the palette builds it; its own constructor does.
    FB_Base* createWithoutTypeId(const ExpectedBlockClass& row)
    {
        EXPECT_EQ(row.typeId, 0);
        for (const BlockType& type : BlockTypeRegistry::types())
            EXPECT_NE(type.className, row.className) << type.typeId;
        // Type id 0 has no caption of its own, so the placeholder is expected in both languages.
        EXPECT_EQ(FB_Base::blockCaption(row.typeId), QStringLiteral("???????"));
        DB_FB_Control control;
        // The page's createNewBlock is bypassed, so the record gets its unique id here, before the
        // constructor sees it.
        control.id = QUuid::createUuid().toString().toStdString();
        FB_Base* block = row.create(page, &control);
        // Entered in the page's list by hand, because the constructor is called directly and not
        // through the page.
        page->blocks.append(block);
        return block;
    }

    // Gives the value a new block should hold. It needs the block itself because one kind of
    // default is derived from the block's id.
    static std::string defaultOf(const ExpectedParameter& parameter, const FB_Base& block, const Language& language)
    {
        if (parameter.defaultValue != IdFileName) {
            // A new script's comment is in the interface's language, the
            // script editor's text.
            std::string value = parameter.defaultValue;
            const std::string comment = "-- Diese Funktion wird bei jeder Änderung eines Eingangs aufgerufen";
            // Only the comment inside the script is exchanged and the code around it stays. Values
            // without the comment pass unchanged, and in German it is replaced by itself.
            if (const std::size_t at = value.find(comment); at != std::string::npos)
                value.replace(at, comment.size(), language.text("FB_Lua_Script_Editor", comment));
            return value;
        }
        // The file name is the id without braces and hyphens: "{ab-12}" becomes "ab12.csv".
        return QString::fromStdString(block.control().id).remove(QRegularExpression(QStringLiteral("[{}-]")))
                   .toStdString() +
               ".csv";
    }

    // The language given must match the translator installed in the application, since the blocks
    // take their texts from there. A failed ASSERT ends the whole loop, a failed EXPECT only marks
    // the row and goes on.
    void checkEveryRow(const Language& language)
    {
        FB_Studio_Properties* panel = area->programProperties();
        ASSERT_TRUE(panel);
        for (const ExpectedBlockClass& row : expectedBlockClasses()) {
            SCOPED_TRACE(row.className);
            const std::string& context = row.className;
            // A creator in the row marks a class without a type id; the other rows go through the
            // registry and the page.
            FB_Base* block = row.create ? createWithoutTypeId(row) : createThroughTheTable(row, language);
            ASSERT_TRUE(block);
            EXPECT_EQ(block->metaObject()->className(), row.className);
            EXPECT_EQ(block->helpFile().toStdString(), row.helpFile);

            EXPECT_EQ(portTexts(block->control().inputs), portTexts(row.inputs, context, language));
            EXPECT_EQ(portTexts(block->control().outputs), portTexts(row.outputs, context, language));
            EXPECT_EQ(block->invertibleInputs(), row.invertibleInputs);
            EXPECT_EQ(block->invertibleOutputs(), row.invertibleOutputs);

            const std::vector<DB_FB_Control::PARAMETER>& parameters = block->control().parameters();
            // Asserted before the loop, which indexes both lists with the same i.
            ASSERT_EQ(parameters.size(), row.parameters.size());
            for (std::size_t i = 0; i < parameters.size(); ++i) {
                SCOPED_TRACE(i);
                const std::string label = language.text(context, row.parameters[i].label);
                EXPECT_EQ(parameters[i].label, label);
                EXPECT_EQ(parameters[i].value, defaultOf(row.parameters[i], *block, language));
                EXPECT_EQ(parameters[i].toolTip, toolTip(row.parameters[i], context, language));
            }

            // The panel must be rebuilt for this block before its rows are read, or they would not
            // be this block's editors.
            panel->rebuildParameters(block, true);
            const std::vector<ShownEditor> shown = shownEditors(panel);
            ASSERT_EQ(shown.size(), row.editors.size());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                SCOPED_TRACE(i);
                const ExpectedEditor& expected = row.editors[i];
                EXPECT_EQ(shown[i].kind, expected.kind);
                EXPECT_EQ(shown[i].parameter, expected.parameter);
                // The expected index refers to the row's parameters, so several editors may name
                // the same one. A table entry left at -1 becomes a huge index, and at() throws
                // instead of reading outside the list.
                const ExpectedParameter& parameter = row.parameters.at(static_cast<std::size_t>(expected.parameter));
                EXPECT_EQ(shown[i].label, language.text(context, parameter.label));
                EXPECT_EQ(shown[i].toolTip, toolTip(parameter, context, language));
                if (expected.kind == EditorKind::SpinBox) {
                    EXPECT_EQ(shown[i].decimals, expected.decimals);
                    EXPECT_EQ(shown[i].minimum, expected.minimum);
                    EXPECT_EQ(shown[i].maximum, expected.maximum);
                    EXPECT_EQ(shown[i].suffix, expected.suffix);
                }
                if (expected.kind == EditorKind::ComboBox) {
                    // Three sorts of list: fixed entries are the same in every language, entries
                    // from one text are translated joined, and the rest are translated one by one.
                    EXPECT_EQ(shown[i].entries, expected.fixedEntries       ? expected.entries
                                                : expected.entriesAsOneText ? language.listTexts(context, expected.entries)
                                                                            : language.texts(context, expected.entries));
                }
            }
            // Blocks without editors leave the "Parameter" group hidden.
            QTreeWidgetItem* group = parameterGroup(panel);
            ASSERT_TRUE(group);
            EXPECT_EQ(group->isHidden(), row.editors.empty());
        }
        // Leaves the panel without a block once the last row is done.
        panel->rebuildParameters(nullptr, true);
    }
};

TEST_F(BlockClassTableTest, NewBlocksShowWhatTheTableSays)
{
    checkEveryRow(Language());
}

// The same table serves here: the expected texts are translated from its German ones, apart from
// those that carry their own English.
TEST_F(BlockClassTableTest, NewBlocksShowWhatTheTableSaysInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("en.qm"), QStringLiteral(":/translations/")));
    // Installed before any block is made, because the blocks fetch their texts while being built.
    // The same translator feeds the expected side.
    QCoreApplication::installTranslator(&english);
    checkEveryRow(Language(&english));
    // Reached even after a failed ASSERT in checkEveryRow, which leaves only that function, so
    // later tests see German again.
    QCoreApplication::removeTranslator(&english);
}
