#include "runtime/storage/FieldRef.h"

#include "runtime/storage/DataFile.h"

namespace rt {

const FieldDecl& FieldRef::decl() const
{
    return file->decl().fields[index];
}

const QString& FieldRef::name() const
{
    return decl().name;
}

QString FieldRef::text() const
{
    return file->buffer().text(index);
}

QString FieldRef::clippedText() const
{
    return file->buffer().clippedText(index);
}

Decimal FieldRef::decimal() const
{
    return file->buffer().decimal(index);
}

std::int64_t FieldRef::integer() const
{
    return file->buffer().integer(index);
}

Value FieldRef::value() const
{
    return file->buffer().value(index);
}

void FieldRef::set(QStringView t) const
{
    file->buffer().set(index, t);
}

void FieldRef::set(const Decimal& n) const
{
    file->buffer().set(index, n);
}

void FieldRef::set(std::int64_t n) const
{
    file->buffer().set(index, n);
}

void FieldRef::assign(const Value& v) const
{
    file->buffer().assign(index, v);
}

void FieldRef::clear() const
{
    file->buffer().clearField(index);
}

const KeyDecl& KeyRef::decl() const
{
    return file->decl().keys[index];
}

const QString& KeyRef::name() const
{
    return decl().name;
}

const MemoDecl& MemoRef::decl() const
{
    return file->decl().memos[number - 1];
}

const QString& MemoRef::name() const
{
    return decl().name;
}

QString MemoRef::text() const
{
    return file->buffer().memo(number);
}

void MemoRef::set(QStringView t) const
{
    file->buffer().setMemo(number, t);
}

const MemoDecl& BlobRef::decl() const
{
    return file->decl().memos[number - 1];
}

const QString& BlobRef::name() const
{
    return decl().name;
}

std::int64_t BlobRef::size() const
{
    return file->blobSize(number);
}

QByteArray BlobRef::bytes() const
{
    return file->blob(number);
}

void BlobRef::setBytes(const QByteArray& b) const
{
    file->setBlob(number, b);
}

} // namespace rt
