// The encoding of a delimited text file is decided once over all its bytes.
#include "transfer/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

struct EncodingCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

class TransferTextEncoding : public ::testing::TestWithParam<EncodingCase> { };

TEST_P(TransferTextEncoding, DecodesTheWholeFileOneWay)
{
    EXPECT_EQ(transfer::decodeDelimitedText(GetParam().bytes), GetParam().text);
}

const EncodingCase encodingCases[] = {
    { "Utf8", QByteArray("Zo\xc3\xab Nguy\xe1\xbb\x85n"), QStringLiteral(u"Zoë Nguyễn") },
    { "Utf8WithAMark", QByteArray("\xef\xbb\xbf\"Zo\xc3\xab\""), QStringLiteral(u"\"Zoë\"") },
    { "Windows1252", QByteArray("Zo\xeb \x80 \x93x\x94"), QStringLiteral(u"Zoë € “x”") },
    // One stray byte near the end makes the whole file Windows-1252, the UTF-8 before it too.
    { "Utf8WithOneStrayByte", QByteArray("Zo\xc3\xab,Caf\xe9"), QStringLiteral(u"ZoÃ«,Café") },
    { "UnassignedBytesKeepTheirPlace", QByteArray("\x81\x8d\x8f\x90\x9d\xff"),
        QStringLiteral(u"\u0081\u008d\u008f\u0090\u009dÿ") },
};
INSTANTIATE_TEST_SUITE_P(Files, TransferTextEncoding, ::testing::ValuesIn(encodingCases),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
