#include "shared/procedure/FieldBinding.h"

#include "runtime/storage/DataFile.h"
#include "runtime/ui/PictureBinding.h"

namespace shared {

rt::BindingPtr bindField(rt::FieldRef field, const QString& picture)
{
    // The window reads and writes its controls from Qt's callbacks too, outside any runtime
    // thread: the binding holds on to the buffer of the thread that built the window.
    rt::RecordBuffer* buffer = &field.file->buffer();
    const int index = field.index;
    rt::ValueAccess access;
    access.get = [buffer, index] { return buffer->value(index); };
    access.set = [buffer, index](const rt::Value& v) { buffer->assign(index, v); };
    return rt::bindPicture(field.name(), picture, std::move(access));
}

rt::BindingPtr bindMemo(rt::MemoRef memo)
{
    rt::RecordBuffer* buffer = &memo.file->buffer();
    const int number = memo.number;
    rt::BindingFunctions f;
    f.name = memo.name();
    f.display = [buffer, number] {
        QString text = buffer->memo(number);
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1) == u' ')
            --end;
        text.truncate(end);
        return text;
    };
    f.accept = [buffer, number](const QString& typed) {
        buffer->setMemo(number, typed);
        return true;
    };
    f.width = memo.decl().size;
    return rt::bindFunctions(std::move(f));
}

} // namespace shared
