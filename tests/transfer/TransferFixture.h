#pragma once
// A data folder and a folder of the user's own files for the import and export procedures,
// run with the scripted user: files the test writes or reads back byte for byte, the file
// dialog answered with a path, and the records that landed in a data file.

#include "data/Catalogue.h"
#include "data/Globals.h"
#include "runtime/ui/FileDialog.h"
#include "runtime/ui/OpenWindows.h"
#include "runtime/ui/Window.h"
#include "runtime/ui/testing/ScriptedUser.h"
#include "shared/TempDataFolder.h"
#include "transfer/TransferFields.h"

#include <QFile>
#include <QStringList>
#include <QTimer>

namespace testing_transfer {

using rt::testing::ScriptedUser;
using rt::testing::WindowDriver;

inline const QString kFileDialog = QString::fromLatin1(rt::kFileDialogName);

class TransferFixture : public testing_shared::TempDataFolder {
protected:
    void SetUp() override
    {
        TempDataFolder::SetUp();
        ASSERT_TRUE(files.isValid());
    }

    QString userFile(const QString& name) const { return files.filePath(name); }
    void writeUserFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(userFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readUserFile(const QString& name) const
    {
        QFile f(userFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Runs the procedure with the scripted user; keeps its answer to the caller.
    void runProcedure(void (*procedure)(), const ScriptedUser::Script& script)
    {
        ScriptedUser::run(
            [&] {
                procedure();
                response = data::globals().SharedResponse;
            },
            script);
    }

    // Answers the open or save dialog with that path.
    static void pickFile(ScriptedUser& user, const QString& path, bool save = false)
    {
        auto d = user.window(kFileDialog);
        d.type(QStringLiteral("File &name:"), path);
        d.press(save ? QStringLiteral("&Save") : QStringLiteral("&Open"));
    }

    // Lets the program run on, busy as it is, until the condition holds: a paced job never
    // settles while it runs.
    static void waitUntil(const std::function<bool()>& condition)
    {
        while (!condition()) {
            rt::Scheduler& s = rt::Scheduler::instance();
            const int self = s.currentFiber();
            QTimer::singleShot(10, [self] { rt::Scheduler::instance().wake(self); });
            s.suspend();
        }
    }
    static void waitWhileOpen(const QString& window)
    {
        waitUntil([&] {
            for (rt::Window* w : rt::openWindows())
                if (w->name() == window)
                    return false;
            return true;
        });
    }

    // The caption and text of the message box that is up, answered with the button.
    static QString answer(ScriptedUser& user, int button)
    {
        auto box = user.message();
        const QString text = box.caption() + QStringLiteral(": ") + box.text();
        box.answer(button);
        return text;
    }

    // The row of a field in a list of fields, from 1.
    static int rowOf(std::span<const transfer::TransferField> list, const char16_t* name)
    {
        const transfer::TransferField* f = transfer::findField(list, name);
        EXPECT_NE(f, nullptr) << QString::fromUtf16(name).toStdString();
        return f ? int(f - list.data()) + 1 : 0;
    }

    // Each stored record in record order, as the named fields' texts joined by "|".
    static QStringList stored(rt::DataFile& file, std::span<const transfer::TransferField> fields)
    {
        QStringList records;
        file.create();
        EXPECT_TRUE(file.open());
        file.setOrder();
        while (file.next()) {
            QStringList values;
            for (const transfer::TransferField& f : fields) {
                if (const auto* memo = std::get_if<rt::MemoRef>(&f.where))
                    values << memo->text().trimmed();
                else
                    values << std::get<rt::FieldRef>(f.where).clippedText();
            }
            records << values.join(u'|');
        }
        file.close();
        return records;
    }

    QTemporaryDir files;
    std::int32_t response = -1;
};

} // namespace testing_transfer
