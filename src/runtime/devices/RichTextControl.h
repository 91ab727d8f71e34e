#pragma once
// The rich-text editing control a window hosts in one of its controls: a text editor with a
// tool bar, a format bar, a ruler and a status bar, and its own find, font, page set-up,
// paragraph and print dialogs. A procedure drives it by property and method names, as it
// would an outside control; the document crosses as one block of bytes ("BlobHandle").
//
// Its tool bar opens HTML and plain-text files into it.
//
// The block holds the document as the control's own HTML. An empty block is an empty
// document; a document not edited since it was loaded is handed back byte for byte; bytes
// that are no HTML the control can read open as plain text.

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <map>

class QLabel;
class QTextEdit;
class QToolBar;

namespace rt {

class RichTextRuler;
class RichTextFindDialog;

class RichTextControl : public QWidget {
    Q_OBJECT

public:
    // The boolean properties, as OLE booleans: -1 true, 0 false.
    static constexpr short OleTrue = -1;
    static constexpr short OleFalse = 0;

    // Creates the control filling `host` (a control of a window), which then passes the
    // mouse on to it.
    static RichTextControl* createIn(QWidget* host);

    // Notifications to the hosting procedure. The event handler hears every change of the
    // document (its answer is the procedure's own); the property handlers hear a property
    // set and a property the control is about to let the user edit (answer 0: not now).
    struct Handlers {
        std::function<int(int event)> event;
        std::function<void(const QString& property)> propertyChanged;
        std::function<int(const QString& property)> propertyEdit;
    };
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    enum ControlEvent : int { DocumentChanged = 1 };

    // Properties by name: "BlobHandle" (the document as bytes), the booleans "ShowToolBar",
    // "ShowFormatBar", "ShowRuler", "ShowStatusBar", "SpellChecker", "CoolBars", and the
    // text "MenuPersistanceName". Names the control does not know are kept and ignored.
    void setControlProperty(const QString& name, const QVariant& value);
    QVariant controlProperty(const QString& name) const;

    // The methods.
    void FindReplaceDialog(int& findOnly);
    void FontDialog();
    void PageSetup();
    void ParagraphDialog();
    void Print(int& showDialog);
    // Writes the document to the file, as OpenDocument text when its name ends in ".odt",
    // else as HTML; true when it was written whole. An empty name asks for one first and
    // writes later. A failure leaves any file of that name as it was.
    bool SaveAs(QString& fileName);
    // Why the last save failed.
    QString saveError() const { return saveError_; }

    // Edited since the document was last loaded.
    bool isModified() const;
    QTextEdit* editor() const { return editor_; }

private:
    explicit RichTextControl(QWidget* parent);
    void buildToolBar();
    void buildFormatBar();
    void applyShown();
    void loadDocument(const QByteArray& bytes);
    QByteArray document() const;
    void showCaretPlace();
    void printOn(bool askFirst);
    bool writeFile(const QString& fileName);
    QByteArray fileBytes(const QString& suffix) const;
    void openFile();
    void readFile(const QString& fileName);

    QTextEdit* editor_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolBar* formatBar_ = nullptr;
    RichTextRuler* ruler_ = nullptr;
    QLabel* status_ = nullptr;
    RichTextFindDialog* find_ = nullptr;
    QPageLayout pageLayout_;
    QByteArray loaded_; // the document as it was loaded, handed back while not edited
    bool loading_ = false; // a load is no change the procedure hears of
    QString saveError_;
    std::map<QString, QVariant> properties_;
    Handlers handlers_;
};

} // namespace rt
