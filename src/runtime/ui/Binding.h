#pragma once
// What a control shows and edits: a variable of the program seen through its picture.
// Controls never touch the variable otherwise, so whatever holds the value (a record
// buffer field, a global, a local) plugs in behind this interface.

#include <QString>
#include <functional>
#include <memory>

namespace rt {

// How an entry edits its variable: the text a user sees and types, not the padded value.
struct EntryRules {
    enum class Kind {
        Text, // shown without its trailing blanks; typing inserts up to `width` characters
        Number, // numbers, dates and times: the picture's text without its padding blanks
        Pattern, // the pattern's fixed characters stay; typing fills its digit positions
    };
    Kind kind = Kind::Text;
    int width = 0; // characters at most; 0: any number
    QString mask; // Pattern: the positions as a Qt input mask
    QString zero; // Number: what a zero value shows, which the first key typed replaces
};

class Binding {
public:
    virtual ~Binding() = default;
    // The variable's name as the program spells it ("MAI:FIRSTNAME", "LastCheckNumber").
    virtual QString name() const = 0;
    // The value as the picture shows it.
    virtual QString display() const = 0;
    // Stores what the user typed; false when the picture refuses it (the value is kept).
    virtual bool accept(const QString& typed) = 0;
    // Characters the picture shows at most; 0 when it sets no limit.
    virtual int width() const { return 0; }
    // How an entry over the variable edits it; by default a text of width() characters.
    virtual EntryRules entryRules() const { return { EntryRules::Kind::Text, width(), {}, {} }; }
};

// What an entry under these rules shows for a value as display() gives it.
QString entryText(const EntryRules& rules, const QString& shown);

using BindingPtr = std::shared_ptr<Binding>;

// A text variable shown as it is, at most `width` characters (0: any length).
BindingPtr bindText(QString& variable, const QString& name, int width = 0);

// A binding made of functions, for values the window layer does not know.
struct BindingFunctions {
    QString name;
    std::function<QString()> display;
    std::function<bool(const QString&)> accept;
    int width = 0;
};
BindingPtr bindFunctions(BindingFunctions functions);

// A check box's reading of its variable: ticked while it is neither blank nor zero.
bool isBlankOrZero(const QString& shown);

} // namespace rt
