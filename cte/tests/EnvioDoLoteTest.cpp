// The rules of sending a CT-e batch: the pre-send error lines in their table's order, the
// limits, the certificate against the server's date, the batch number and the allowed-elements
// file.
#include "cte/EnvioDoLote.h"
#include "cte/tests/LoteDeTeste.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Runs the pre-send functions on small in-memory data and compares complete results, so a missing,
// extra or reordered error line fails a test. A bill from the teste helpers has a few columns
// spoiled, becomes a dataset row and goes to errosDoLote together with a fake city look-up that
// notes what it was asked. The limits, the certificate, the batch number and the file renewal are
// called directly, with fixed dates, a hand-built dataset and a temporary folder. The tests share
// only the two constant keys.
const QString kChave43 = QStringLiteral("3526121122233300018155001000004711100004711");   // one short
const QString kChave44 = kChave43 + u'0';

struct ConsultaDeIbge {
    QStringList pedidos;
    QString codigo = QStringLiteral("35.522.05");
    // The returned function keeps a pointer to this object, so the object must outlive it. codigo
    // is read when the look-up happens, not when funcao() is called.
    IbgeDaCidade funcao()
    {
        return [this](const QString &cidade, const QString &uf) {
            pedidos << cidade + u'-' + uf;
            return codigo;
        };
    }
};

} // namespace

TEST(EnvioDoLote, thePreSendLinesComeInTheTablesOrderPerMarkedBillInTheGridsOrder)
{
    const auto linha = [](const char *controle, const char *fim) {
        // The tail goes through fromUtf8 because some lines hold accented letters, as in NÃO and
        // DESTINATÁRIO; read as Latin-1 they would not match. The control number is plain ASCII.
        return QStringLiteral("Filial-Controle 01-") + QLatin1String(controle) + QString::fromUtf8(fim);
    };
    struct Caso {
        const char *nome;
        std::function<teste::Conhecimento()> bill;
        QStringList esperadas;
        QStringList consultas;   // the consignee look-ups made
        // The default is a full code, which gives no line. A case that wants the consignee line
        // puts a short one here, since that code comes from the look-up and not from the bill.
        const char *codigoDoConsignatario = "35.522.05";
    };
    const Caso casos[] = {
        {"a sound CIF bill", [] { return teste::cif("000000000001"); }, {}, {}},
        {"two invoices whose keys are 43 long, one without key, one of 44",
         [] {
             auto c = teste::cif("000000000001");
             // Keys of 43, 0, 43 and 44 characters give two lines: an empty key is not an
             // incomplete one, and equal lines are repeated, not merged.
             c.notas = {{QStringLiteral("1"), kChave43}, {QStringLiteral("2"), QString()}, {QStringLiteral("3"), kChave43},
                        {QStringLiteral("4"), kChave44}};
             return c;
         },
         {linha("000000000001", " - FALTA CHAVE DA NF-E INCOMPLETA"), linha("000000000001", " - FALTA CHAVE DA NF-E INCOMPLETA")},
         {}},
        {"every check of one bill fails, in the table's order",
         [] {
             // Each of the eight checks is made to fail once. The bill comes from redespacho() so
             // that the last one, on IBGERedespacho, has a party to look at.
             auto c = teste::redespacho("000000000001");
             c.notas = {{QStringLiteral("1"), kChave43}};
             auto &k = c.colunas;
             k[QStringLiteral("Peso")] = 0.0;
             // A negative volume is reported with the same "(0) ZERO" line as a zero.
             k[QStringLiteral("Volumes")] = -1.0;
             k[QStringLiteral("ValorDaNota")] = 0.0;
             k[QStringLiteral("IBGERemetente")] = QStringLiteral("35.095");
             // An empty code counts as incomplete too. Its line then ends in the blank that
             // normally comes before the code.
             k[QStringLiteral("IBGEDestinatario")] = QString();
             // A payer who is neither sender nor recipient turns on the consignee check. The city
             // is padded to show that it is trimmed both in the look-up request and in the line: "
             // SOROCABA " becomes "SOROCABA-SP".
             k[QStringLiteral("CnpjResponsavelPeloFrete")] = QStringLiteral("66.777.888/0001-34");
             k[QStringLiteral("CidadeConsig")] = QStringLiteral(" SOROCABA ");
             k[QStringLiteral("UfConsig")] = QStringLiteral("SP");
             k[QStringLiteral("IBGERedespacho")] = QStringLiteral("35.48");
             return c;
         },
         {linha("000000000001", " - FALTA CHAVE DA NF-E INCOMPLETA"), linha("000000000001", " - PESO DA MERCADORIA CO VALOR (0) ZERO"),
          linha("000000000001", " - VOLUME DA MERCADORIA CO VALOR (0) ZERO"),
          linha("000000000001", " - VALOR DA MERCADORIA COM (0) ZERO"),
          linha("000000000001", " - CODIGO DE IBGE DA DO REMETENTE -> CIDADE-UF CAMPINAS-SP ESTA INCOMPLETO 35.095"),
          linha("000000000001", " - CODIGO DE IBGE DA DO DESTINATÁRIO -> CIDADE-UF SANTOS-SP ESTA INCOMPLETO "),
          linha("000000000001", " - CODIGO DE IBGE DA DO CONSIGNATÁRIO -> CIDADE-UF SOROCABA-SP ESTA INCOMPLETO 35.522"),
          linha("000000000001", " - CODIGO DE IBGE DA DO REDESPACHO -> CIDADE-UF SANTOS-SP ESTA INCOMPLETO 35.48")},
         {QStringLiteral("SOROCABA-SP")}, "35.522"},
        {"no invoice",
         [] {
             auto c = teste::cif("000000000001");
             // A bill with no invoices has a line of its own, unlike a bill whose invoice merely
             // has no key.
             c.notas.clear();
             return c;
         },
         {linha("000000000001", " - NÃO POSSUI NENHUMA NF-e CADASTRADA PARA ESTE CONTROLE")},
         {}},
        {"foreign parties are not checked",
         [] {
             auto c = teste::cif("000000000001");
             c.colunas[QStringLiteral("UfRemetente")] = QStringLiteral("EX");
             c.colunas[QStringLiteral("IBGERemetente")] = QString();
             // The padded " EX " must count as abroad just like "EX". The empty sender code would
             // otherwise give a line, as the empty recipient code does in the case above.
             c.colunas[QStringLiteral("UfDestinatario")] = QStringLiteral(" EX ");
             c.colunas[QStringLiteral("IBGEDestinatario")] = QStringLiteral("9999999");
             return c;
         },
         {}, {}},
        {"a payer that is the recipient: no consignee check, no look-up",
         [] {
             auto c = teste::cif("000000000001");
             c.colunas[QStringLiteral("CnpjResponsavelPeloFrete")] = c.colunas[QStringLiteral("CnpjDestinatario")];
             return c;
         },
         {}, {}},
        {"a third-party payer with a complete code: looked up, no line",
         [] { return teste::fobComTerceiro("000000000001"); }, {}, {QStringLiteral("SOROCABA-SP")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto ds = teste::linhas({c.bill()});
        // A new look-up for each case, so that pedidos holds only the requests of that case.
        ConsultaDeIbge ibge;
        ibge.codigo = QLatin1String(c.codigoDoConsignatario);
        // Must run before the next check, because pedidos is filled during this call.
        EXPECT_EQ(errosDoLote(*ds, ibge.funcao()), c.esperadas);
        EXPECT_EQ(ibge.pedidos, c.consultas);
    }
}

TEST(EnvioDoLote, onlyMarkedBillsAreCheckedAndTheirLinesFollowTheGridsOrder)
{
    auto semPeso = [](const char *controle, const char *marcada) {
        auto c = teste::cif(controle);
        c.colunas[QStringLiteral("Peso")] = 0.0;
        c.colunas[QStringLiteral("Marcada")] = QLatin1String(marcada);
        return c;
    };
    // All three bills lack weight, so only the mark decides. Rows 9 and 1 are marked and must come
    // out as 9, 1: the order of the rows, not of the control numbers.
    auto ds = teste::linhas({semPeso("000000000009", "SIM"), semPeso("000000000003", "NAO"), semPeso("000000000001", "SIM")});
    // The cursor is put on the unmarked middle row, which neither the first nor the last step of a
    // walk would leave it on; the check must bring it back there.
    ds->setRecNo(2);
    ConsultaDeIbge ibge;
    const QStringList erros = errosDoLote(*ds, ibge.funcao());
    EXPECT_EQ(erros, (QStringList{QStringLiteral("Filial-Controle 01-000000000009 - PESO DA MERCADORIA CO VALOR (0) ZERO"),
                                  QStringLiteral("Filial-Controle 01-000000000001 - PESO DA MERCADORIA CO VALOR (0) ZERO")}));
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(rodapeDosErros(erros.size()), QStringLiteral("ERROS ENCONTRADOS 2"));
}

TEST(EnvioDoLote, limitsCertificateAndRemoteQueue)
{
    // No value means the batch may go; otherwise the value is the text to show. The limit is
    // inclusive: 50 passes and 51 does not.
    EXPECT_FALSE(limiteDoLote(50));
    EXPECT_EQ(limiteDoLote(51).value_or(QString()), QString::fromUtf8("Você pode enviar para o SEFAZ até 50 documentos de uma vez..."));
    EXPECT_FALSE(limiteDoEnvioRemoto(50));
    EXPECT_TRUE(limiteDoEnvioRemoto(51));

    const QDate servidor(2026, 12, 17);
    EXPECT_FALSE(certificadoVencido(QDateTime(servidor, QTime(0, 0)), servidor, QStringLiteral("SP")));   // the same day passes
    EXPECT_FALSE(certificadoVencido(QDateTime(servidor.addDays(1), QTime(0, 0)), servidor, QStringLiteral("SP")));
    // Only the date counts, not the hour. Against the server's 17th, an expiry at 00:00 on the
    // 17th still passes, while 23:59 on the 16th, one minute earlier, is expired. The padded state
    // is trimmed in the message.
    EXPECT_EQ(certificadoVencido(QDateTime(servidor.addDays(-1), QTime(23, 59)), servidor, QStringLiteral(" SP ")).value_or(QString()),
              QString::fromUtf8("Seu Certificado Digital Venceu em 16/12/2026 e não \rpoderá mais ser utilizado para envio de CT-e para o SEFAZ/SP"));
}

TEST(EnvioDoLote, theFirstMarkedRowDecidesBetweenANewBatchNumberAndItsOwn)
{
    // Each row is given as mark, error code and batch number, in the order of the columns defined
    // below.
    auto lote = [](const QList<QStringList> &linhas) {
        data::ClientDataSet ds;
        for (const char *nome : {"Marcada", "CodigoDoErroCte", "NumeroDoLote"}) {
            data::FieldDef f;
            f.name = QLatin1String(nome);
            f.size = 50;
            ds.fieldDefs().append(f);
        }
        // The columns are built from fieldDefs, so the definitions have to be in place first.
        ds.createDataSet();
        for (const QStringList &l : linhas) {
            ds.append();
            ds.fieldByName(QStringLiteral("Marcada"))->setAsString(l[0]);
            ds.fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(l[1]);
            ds.fieldByName(QStringLiteral("NumeroDoLote"))->setAsString(l[2]);
            ds.post();
        }
        return loteReaproveitado(ds);
    };
    // a first marked row at "000" draws a new number even when the others carry an older one
    EXPECT_FALSE(lote({{"NAO", "539", "000000010"}, {"SIM", "000", ""}, {"SIM", "539", "000000011"}}));
    // a rejected first row is sent again under its own number
    EXPECT_EQ(lote({{"NAO", "000", ""}, {"SIM", "539", "000000011"}, {"SIM", "000", ""}}).value_or(QStringLiteral("?")),
              QStringLiteral("000000011"));
}

TEST(EnvioDoLote, theAllowedElementsFileIsRenewedOnlyInItsInstallation)
{
    QTemporaryDir pasta;
    const QDir d(pasta.path());
    auto grava = [&](const char *nome, const char *texto) {
        QFile f(d.filePath(QLatin1String(nome)));
        // ASSERT_TRUE returns without a value, so this lambda must return void. A failure leaves
        // only the lambda, and the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    };
    auto le = [&](const char *nome) {
        // A file that cannot be opened reads as an empty string, which then fails the comparison
        // with the expected text.
        QFile f(d.filePath(QLatin1String(nome)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    grava("elementospermitidos.bin", "antigo");
    grava("elementospermitidosCTe.bin", "novo");
    // The refused name goes first, while the old content is still there to be compared. The
    // accepted name is padded to show that it is trimmed.
    EXPECT_FALSE(renovaElementosPermitidos(QStringLiteral("OUTRA"), pasta.path()));
    EXPECT_EQ(le("elementospermitidos.bin"), QStringLiteral("antigo"));
    EXPECT_TRUE(renovaElementosPermitidos(QStringLiteral(" VRK TRANSPORTES "), pasta.path()));
    EXPECT_EQ(le("elementospermitidos.bin"), QStringLiteral("novo"));
}
