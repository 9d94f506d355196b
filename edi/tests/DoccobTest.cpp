// The DOCCOB 3.0A file as the shipper's payables read it: whole files from fixture invoices for the
// standard form and each variant against their golden files, the instalment's fields as tables,
// the proposed names, and an account that is not a number refusing the run by the invoice's name.
#include "edi/export/Doccob.h"

#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::edi::exporta;

namespace {

const QString kPagador = QStringLiteral("41.522.007/0001-50");

ContextoDoccob contextoDoccob(const QString &instalacao = QStringLiteral("CARROVELOX"))
{
    ContextoDoccob c;
    c.instalacao = instalacao;
    c.razaoSocialDaEmpresa = QStringLiteral("TRANSPORTES CARROVELOX LTDA");
    c.agora = QDateTime(QDate(2026, 6, 15), QTime(9, 7, 31));
    c.transportadora = {QStringLiteral("TRANSPORTES CARROVELOX LTDA"), QStringLiteral("12.345.678/0001-95")};
    c.numero = QStringLiteral("00008");
    c.cnpjFixoKdw = QStringLiteral("98.765.432/0001-98");
    return c;
}

ContextoDoccob doEmbarcador(ContextoDoccob c, char letra)
{
    c.particulares.define(QLatin1Char(letra), {kPagador});
    return c;
}

ClienteEdi clienteDoccob()
{
    ClienteEdi c;
    c.cnpj = kPagador;
    c.razaoSocial = QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA");
    c.doccob = QStringLiteral("00007");
    return c;
}

ConhecimentoDoccob conhecimentoDoccob(const QString &numero, int notas)
{
    ConhecimentoDoccob k;
    k.filialOrigem = QStringLiteral("02");
    k.serieDoConhecimento = QStringLiteral("UNI");
    k.conhecimento = numero;
    k.cnpjDaFilialDeOrigem = QStringLiteral("12.345.678/0002-76");
    k.cnpjRemetente = kPagador;
    k.cnpjDestinatario = QStringLiteral("33.445.566/0001-86");
    k.dataDeEmissao = QDate(2026, 6, 10);
    k.freteTotal = 345.67;
    k.freteBaseDeCalculo = 345.67;
    k.freteAliquotaIcms = 12;
    k.freteIcms = 41.48;
    for (int i = 0; i < notas; ++i)
        k.notas.append({kPagador, QStringLiteral("1"), QString::number(9410 + i), 10.5, 500});
    return k;
}

DuplicataDoccob duplicata(const QString &ordemDeVencimento, double valor, double desconto)
{
    DuplicataDoccob d;
    d.empresa = QStringLiteral("01");
    d.fatura = QStringLiteral("00009430");
    d.serieDaFatura = QStringLiteral("F02");
    d.cnpj = kPagador;
    d.portador = QStringLiteral("002");
    d.emissao = QDate(2026, 6, 12);
    d.vencimento = QDate::fromString(ordemDeVencimento, QStringLiteral("yyyy-MM-dd"));
    d.valorDaFatura = valor;
    d.desconto = desconto;
    d.valorJurosAoDia = 0.35;
    d.conta = ContaDoPortador{QStringLiteral("BANCO BRADESCO S.A."), QStringLiteral("1234"), QStringLiteral("5"), QStringLiteral("0054321"),
                              QStringLiteral("9")};
    d.conhecimentos = {conhecimentoDoccob(QStringLiteral("9410"), 2), conhecimentoDoccob(QStringLiteral("9411"), 1)};
    return d;
}

QList<DuplicataDoccob> duasParcelas() { return {duplicata(QStringLiteral("2026-07-12"), 277.89, 0), duplicata(QStringLiteral("2026-08-11"), 277.88, 10.5)}; }

ArquivoEdi escreve(const ContextoDoccob &ctx, const QList<DuplicataDoccob> &d)
{
    return escreveDoccob30(ctx, clienteDoccob(), nomePropostoDoccob30(ctx, clienteDoccob(), d.value(0).fatura), d);
}

}  // namespace

TEST(Doccob30, wholeFilesOfTheStandardFormAndEachVariantMatchTheirGoldenFiles)
{
    const struct {
        const char *golden;
        ContextoDoccob ctx;
    } casos[] = {
        {"doccob30a.txt", contextoDoccob()},
        {"doccob30a-embarcador-r.txt", doEmbarcador(contextoDoccob(), 'R')},
        {"doccob30a-cabrunel-c.txt", doEmbarcador(contextoDoccob(QStringLiteral("CABRUNEL")), 'C')},
        {"doccob30a-lonverde-t.txt", doEmbarcador(contextoDoccob(QStringLiteral("LONVERDE")), 'T')},
        {"doccob30a-rodoviario-kdw.txt", contextoDoccob(QStringLiteral("RODOVIARIO KDW"))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        const ArquivoEdi a = escreve(c.ctx, duasParcelas());
        EXPECT_TRUE(test::matchesGolden(a.linhas, QStringLiteral("edi/tests/golden/") + QLatin1String(c.golden)));
        EXPECT_TRUE(a.chaves.isEmpty()) << "nothing is flagged by a collection file";
    }
}

TEST(Doccob30, eachInstalmentIsFollowedByAllItsBillsAndARunningTotal)
{
    QList<DuplicataDoccob> tres;
    for (const char *v : {"2026-07-01", "2026-08-01", "2026-09-01"})
        tres.append(duplicata(QLatin1String(v), 100.1, 0));
    const QStringList l = escreve(contextoDoccob(), tres).linhas;
    QString tipos;
    for (const QString &x : l)
        tipos += x.left(3) == QLatin1String("352") ? u'P' : x.left(3) == QLatin1String("353") ? u'C' : x.left(3) == QLatin1String("354") ? u'N'
               : x.left(3) == QLatin1String("355") ? u'T' : u'H';
    EXPECT_EQ(tipos, QStringLiteral("HHH") + QStringLiteral("PCNNCNT").repeated(3));
    // the last trailer counts the three instalments and adds them to the cent
    EXPECT_EQ(l.last().mid(3, 4), QStringLiteral("0003"));
    EXPECT_EQ(l.last().mid(7, 15), QStringLiteral("000000000030030"));
    EXPECT_EQ(l[9].mid(3, 19), QStringLiteral("0001000000000010010")) << "the first trailer carries the first instalment only";
}

TEST(Doccob30, theInstalmentsFieldsFollowTheirRules)
{
    const struct {
        const char *caso;
        double desconto;
        QString serie;
        int posicao, largura;   // from 1
        QString esperado;
    } casos[] = {
        {"no discount: zero date", 0, QStringLiteral("F01"), 92, 8, QStringLiteral("00000000")},
        {"no discount: zero amount", 0, QStringLiteral("F01"), 100, 15, QStringLiteral("000000000000000")},
        {"a discount: the due date", 10.5, QStringLiteral("F01"), 92, 8, QStringLiteral("11082026")},
        {"a discount: its amount", 10.5, QStringLiteral("F01"), 100, 15, QStringLiteral("000000000001050")},
        {"the net amount", 10.5, QStringLiteral("F01"), 44, 15, QStringLiteral("000000000026738")},
        {"series F01 gives 01 and eight blanks", 0, QStringLiteral("F01"), 4, 10, QStringLiteral("01        ")},
        {"the series whole", 0, QStringLiteral("F01"), 15, 3, QStringLiteral("F01")},
        {"the invoice number", 0, QStringLiteral("F01"), 18, 10, QStringLiteral("0000009430")},
        {"agency zero-filled", 0, QStringLiteral("F01"), 150, 5, QStringLiteral("12345")},
        {"account zero-filled", 0, QStringLiteral("F01"), 155, 12, QStringLiteral("00000543219 ")},
        {"client and carrier as digits", 0, QStringLiteral("F01"), 178, 28, QStringLiteral("4152200700015012345678000195")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DuplicataDoccob d = duplicata(QStringLiteral("2026-08-11"), 277.88, c.desconto);
        d.serieDaFatura = c.serie;
        const QString l = escreve(contextoDoccob(), {d}).linhas.at(3);
        ASSERT_EQ(l.size(), 205);
        EXPECT_EQ(l.mid(c.posicao - 1, c.largura), c.esperado);
    }
}

TEST(Doccob30, aPortadorWithoutAccountWritesABlankBankAndZeros)
{
    DuplicataDoccob d = duplicata(QStringLiteral("2026-08-11"), 277.88, 0);
    d.conta.reset();
    const QString l = escreve(contextoDoccob(), {d}).linhas.at(3);
    EXPECT_EQ(l.mid(114, 35), QString(35, u' '));
    EXPECT_EQ(l.mid(149, 17), QStringLiteral("000000000000000  "));
}

TEST(Doccob30, anAccountThatIsNotANumberRefusesTheRunNamingTheInvoiceAndTheField)
{
    const struct {
        const char *campo;
        void (*estraga)(ContaDoPortador &);
    } casos[] = {
        {"Agencia", [](ContaDoPortador &c) { c.agencia = QStringLiteral("12A4"); }},
        {"DigitoDaAgencia", [](ContaDoPortador &c) { c.digitoDaAgencia = QStringLiteral("X"); }},
        {"ContaCorrente", [](ContaDoPortador &c) { c.contaCorrente = QStringLiteral("54.321"); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        QList<DuplicataDoccob> d = duasParcelas();
        c.estraga(*d[1].conta);
        try {
            escreve(contextoDoccob(), d);
            ADD_FAILURE() << "written";
        } catch (const ErroDoArquivoEdi &e) {
            EXPECT_TRUE(e.mensagem.contains(QStringLiteral("Fatura F02 00009430"))) << e.mensagem.toStdString();
            EXPECT_TRUE(e.mensagem.contains(QLatin1String(c.campo))) << e.mensagem.toStdString();
        }
    }
}

TEST(Doccob30, theProposedNamesAndTheChosenNamesCompletion)
{
    const struct {
        const char *caso;
        ContextoDoccob ctx;
        QString nome;
    } casos[] = {
        {"standard", contextoDoccob(), QStringLiteral("COBRA1506090700008")},
        {"ZANQUESA", contextoDoccob(QStringLiteral("ZANQUESA")), QStringLiteral("FATZANQ15008")},
        {"STEVIRA", contextoDoccob(QStringLiteral("STEVIRA")), QStringLiteral("FAT_SCJ")},
        {"STEVIRA with shipper O", doEmbarcador(contextoDoccob(QStringLiteral("STEVIRA")), 'O'), QStringLiteral("COBRA150609078")},
        {"YRU with shipper G", doEmbarcador(contextoDoccob(QStringLiteral("YRU LOGISTICA")), 'G'), QStringLiteral("FATYRU8")},
        {"YRU without G", contextoDoccob(QStringLiteral("YRU EXPRESS")), QStringLiteral("COBRA1506090700008")},
        {"LONVERDE with shipper V", doEmbarcador(contextoDoccob(QStringLiteral("LONVERDE")), 'V'), QStringLiteral("DOCCOB_00009430")},
        {"KZW TRANSPORTES", contextoDoccob(QStringLiteral("KZW TRANSPORTES")), QStringLiteral("COB1506090700008")},
        {"shipper R anywhere", doEmbarcador(contextoDoccob(QStringLiteral("KZW TRANSPORTES")), 'R'),
         QStringLiteral("DOCCOBKZW TRANSPORTES150620260907")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(nomePropostoDoccob30(c.ctx, clienteDoccob(), QStringLiteral(" 00009430 ")), c.nome);
    }
    EXPECT_EQ(completaNomeDoccob30(QStringLiteral("/tmp/X")), QStringLiteral("/tmp/X.TXT"));
    EXPECT_EQ(completaNomeDoccob30(QStringLiteral("/tmp/X.TXT")), QStringLiteral("/tmp/X.TXT.TXT"));
}
