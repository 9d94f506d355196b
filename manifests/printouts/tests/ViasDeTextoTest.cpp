// The text layouts "0002", "0008" and "0001" through the dispatcher against the in-process
// server: page grids, page breaks, the installation variants, the frame's answers (set-up
// cancelled, preview with and without printing), the printer bytes and the PDF.
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/printouts/ViasDeTexto.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::manifests::printouts;

namespace {

// Builds an untyped parameter from a QVariant. Numbers bound through pd carry FieldType::Float
// explicitly, so whole values such as 100 are still sent as floating point.
data::Param pv(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
data::Param pd(const char *n, double v) { return data::Param{QLatin1String(n), v, data::FieldType::Float}; }

// Values for one bill, passed by the tests as positional braces, so the order of the fields is
// part of their use: {200, 0, 1000, 40, 2, "FOB"} is 200 kg, no cubed weight, invoice 1000,
// freight 40, two volumes. Inserting a field in the middle silently shifts those lists.
struct Conh {
    double peso = 100, cubado = 0, nota = 1000, frete = 50;
    int volumes = 1;
    const char *cifFob = "CIF";
    // Not a column of the bill: it is how many invoice rows conhecimento inserts for it.
    int notas = 1;
    // The values used in these tests are the two destination clients that SetUp inserts.
    const char *destinatario = "20.000.000/0001-02";
    // Matters to the "KELBUTO" variant of "0001", whose expected freight sums are net of this
    // amount.
    double freteIcms = 0;
};

// Fixture that prints through the real dispatcher but catches the finished TextDocument in a hook,
// so tests read page grids instead of paper. SetUp lays down one trip with its vehicle, people,
// branch and clients; each test then adds manifests and bills and calls imprime.
class ViasDeTexto : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        // The pinned instant is what the layouts print as the hour of printing, "20/06/2026
        // 14:35:10", which keeps the grids and golden files repeatable.
        ligaServidor(QDateTime(QDate(2026, 6, 20), QTime(14, 35, 10)));
        shell::TConfig &cfg = shell::Config();
        cfg.Filial = QStringLiteral("01");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
        cfg.CnpjFilial = QStringLiteral("11.222.333/0001-44");
        cfg.Nome = QStringLiteral("MARIA EXPEDIDORA");
        registraViasDeTexto();
        // Each set call returns the hook it replaces, kept in antes for TearDown. The lambda
        // captures this, so it must not stay installed after the fixture is gone. It reads
        // aceitaDialogo at call time, which lets a test change the answer between two prints.
        antes.setup = print::setTextSetupHook([this](print::TextSettings &) {
            ++dialogos;
            return aceitaDialogo;
        });
        // Appends every document handed to output and reports success. A previewed document
        // arrives here too, even when it is not printed afterwards.
        antes.saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs.append(d);
            return true;
        });

        // Empties the bill table first, so the controls that conhecimento counts up from
        // 000000000001 meet no earlier row.
        exec("DELETE FROM CONHECIMENTO");
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Telefone, "
             "Celular, Cnh, Antt) VALUES ('101.202.303-01', 'JOAO MOTORISTA', '  RUA', 'DAS FLORES', '10', 'JARDIM', 'CAMPINAS', 'SP', "
             "'13000-100', '(19) 3333-4444', '(19) 99999-0000', '12345678900', 'ANTT-778'), "
             "('404.505.606-02', 'PEDRO DONO', 'AV', 'BRASIL', '20', 'CENTRO', 'SANTOS', 'SP', '11000-200', '(13) 2222-1111', '', "
             "'', NULL)");
        exec("INSERT INTO Veiculo (Placa, Motorista, Proprietario) VALUES ('VGM-1001', '101.202.303-01', '404.505.606-02')");
        // Branch 07 is the default destination of manifesto, so its terms drive the partner's
        // share: 10 % with a minimum of 30, or 0.05 per kilo above 1000 kg.
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Fone, "
             "PercentualParceria, ValorMinimoParceria, NfKgsAcima, ValorPorKilo) VALUES ('07', '01', 'CPS', '55.666.777/0001-88', "
             "'RUA', 'DO PORTO', '700', 'CENTRO', 'CAMPINAS', 'SP', '13000-000', '(19) 1111-2222', 10, 30, 1000, 0.05)");
        // REMETENTE UM sends every bill made here, which is why the tests look for that name in
        // column 1 or 4 to recognise a bill row.
        exec("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('10.000.000/0001-01', 'REMETENTE UM', 'SAO PAULO', 'SP'), "
             "('20.000.000/0001-02', 'BETA DESTINO', 'CAMPINAS', 'SP'), ('30.000.000/0001-03', 'ALFA DESTINO', 'JUNDIAI', 'SP')");
        // Issue and departure share the parameter E. Both dates are bound at midnight, while the
        // hours travel in their own text columns.
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, SegundaPlaca, Motorista, Proprietario, Emissao, "
                               "DataSaida, HoraSaida, DataPrevisaoChegada, HoraPrevisaoChegada, Lacre, Arrumador, Conferente, Situacao) "
                               "VALUES ('01', '00000001', 'VGM-1001', 'CAR-2002', '101.202.303-01', '404.505.606-02', :E, :E, '08:00', "
                               ":P, '18:30', 'L-77 L-78', 'ZECA ARRUMA', 'RITA CONFERE', 'AGUARDANDO LIBERACAO')"),
                {pv("E", QDateTime(QDate(2026, 6, 15), QTime())), pv("P", QDateTime(QDate(2026, 6, 17), QTime()))});
        exec("INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES "
             "('01', '00000001', '001', 'CARGA FRAGIL'), ('01', '00000001', '002', 'ENTREGAR ATE AS 17H')");
    }
    // The lambdas point into this object, so the hooks go back first; the session is closed last,
    // after the form has been released.
    void TearDown() override
    {
        print::setTextSetupHook(antes.setup);
        print::setTextOutputHook(antes.saida);
        // SetUp does not save a preview hook, so this one is cleared rather than restored.
        print::setTextPreviewChoiceHook(nullptr);
        LiberaForm_ImpressaoViagem();
        // The configuration is shared by the whole process and some tests change the trade name to
        // pick an installation variant; left changed, it would reach the next test.
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        fechaSessao();
    }

    // Adds a manifest to the single trip. The manifest number is the only part of the key that
    // varies; trip 00000001 and series VIA are fixed here and in imprime.
    void manifesto(const char *numero, const char *destino = "07")
    {
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) "
                               "VALUES ('01', '00000001', 'VIA', :M, :D, 'AGUARDANDO IMPRESSAO')"),
                {pv("M", QLatin1String(numero)), pv("D", QLatin1String(destino))});
    }
    // A bill on a manifest; its number and control follow a running counter.
    void conhecimento(const char *manifestoNo, const Conh &k)
    {
        // Counted before use, so the first bill of a test is 1. The fixture is rebuilt for each
        // test, which lets tests name a bill by its control.
        ++contador;
        // Zero-padded to twelve digits: the 34th bill becomes 000000000034, the literal one test
        // uses in its DELETE.
        const QString controle = QStringLiteral("%1").arg(contador, 12, 10, QLatin1Char('0'));
        c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, ValorDaNota, FreteTotal, FreteIcms, Volumes, CifFob, "
                               "CnpjRemetente, CnpjDestinatario, DataDeEmissao) VALUES ('01', :C, '01', '01', '07', 'UNI', :N, :P, :K, "
                               ":V, :F, :I, :Q, :T, '10.000.000/0001-01', :D, :E)"),
                {pv("C", controle), pv("N", QStringLiteral("%1").arg(10000000 + contador)), pd("P", k.peso), pd("K", k.cubado),
                 pd("V", k.nota), pd("F", k.frete), pd("I", k.freteIcms), pv("Q", k.volumes), pv("T", QLatin1String(k.cifFob)),
                 pv("D", QLatin1String(k.destinatario)), pv("E", QDateTime(QDate(2026, 6, 14), QTime()))});
        // The second bill's first invoice is 5000 + 20 + 1 = 5021. Numbers stay distinct up to ten
        // invoices per bill; an eleventh on bill 1 would also be 5021.
        for (int i = 1; i <= k.notas; ++i)
            c->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                   "Servico) VALUES ('01', :C, '10.000.000/0001-01', :N, '1', '01')"),
                    {pv("C", controle), pv("N", QString::number(5000 + contador * 10 + i))});
        // This link row puts the bill on the manifest. Deleting it alone takes the bill off the
        // printout and leaves the bill itself in place.
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                               "Controle) VALUES ('01', '00000001', 'VIA', :M, '01', :C)"),
                {pv("M", QLatin1String(manifestoNo)), pv("C", controle)});
    }
    // Adds n bills alike except for their running numbers, so totals are n times one value and row
    // positions follow from n alone.
    void conhecimentos(const char *manifestoNo, int n, const Conh &k = {})
    {
        for (int i = 0; i < n; ++i)
            conhecimento(manifestoNo, k);
    }
    // Returns the dispatcher's answer, which is true only when something was printed: a cancelled
    // set-up or a preview closed without printing gives false.
    bool imprime(const char *codigo, bool frete = true, const char *visualizar = "NAO", const char *manifestoNo = "00000011")
    {
        return ImprimeManifesto("01", "00000001", "VIA", QLatin1String(manifestoNo), QLatin1String(visualizar), QLatin1String(codigo),
                                frete);
    }
    // Page and document count from 0, unlike the line and column passed to em. A document or page
    // that does not exist makes at() assert.
    QStringList grade(int pagina, int doc = 0) const
    {
        return print::textGrid(docs.at(doc).pages.at(pagina), docs.at(doc).settings);
    }
    // Joins all pages into one list for the golden comparison, with a form-feed entry between
    // pages and none after the last, so a page break in the wrong place shows as a difference.
    QStringList todas(int doc = 0) const
    {
        QStringList g;
        for (qsizetype p = 0; p < docs.at(doc).pages.size(); ++p) {
            if (p > 0)
                g << QStringLiteral("\f");
            g << grade(int(p), doc);
        }
        return g;
    }
    // The text at (line, column) on a grid, `n` characters.
    static QString em(const QStringList &g, int linha, int coluna, int n) { return g.value(linha - 1).mid(coluna - 1, n); }
    // Returns the 1-based line of the first match, or 0 when the text is absent; tests use 0 to
    // prove absence. Because the result is 1-based, g[result] is the line just below the match.
    static int linhaCom(const QStringList &g, const QString &texto)
    {
        for (int i = 0; i < g.size(); ++i)
            if (g[i].contains(texto))
                return i + 1;
        return 0;
    }

    struct {
        print::TextSetupHook setup;
        print::TextOutputHook saida;
    } antes;
    // Grows with each print. A test that prints again and reads docs[0] must clear it first, or it
    // would check the earlier document.
    QList<print::TextDocument> docs;
    int dialogos = 0;
    bool aceitaDialogo = true;
    int contador = 0;
};

// ---- the partner's share ---------------------------------------------------------------------

TEST(FreteParceiro, PercentualElevadoAoMinimoOuPesoVezesKilo)
{
    struct Caso {
        // An empty value means there is no weight limit, which is different from a limit of zero.
        std::optional<double> nfKgsAcima;
        double percentual, minimo, porKilo, frete, peso, esperado;
    };
    // Worked through: 1500 kg exceeds 1000, so 1500 x 0.05 = 75 although 10 % of 400 is only 40.
    // At 800 kg, 10 % of 200 is 20 and is raised to 30. Exactly 1000 kg is not above the limit, so
    // 10 % of 500 gives 50. Without a limit, 5000 kg still gives 10 % of 900.
    const Caso casos[] = {
        {1000, 10, 30, 0.05, 400, 1500, 75.00},        // above the limit: weight x rate
        {1000, 10, 30, 0.05, 200, 800, 30.00},         // the percentage raised to the minimum
        {1000, 10, 30, 0.05, 500, 1000, 50.00},        // at the limit the percentage holds
        {std::nullopt, 10, 30, 0.05, 900, 5000, 90.00},   // no limit: always the percentage
        {std::nullopt, 0, 0, 0.05, 900, 5000, 0.00},
    };
    for (const Caso &k : casos) {
        // The order here is percentage, minimum, limit, rate, which differs from the order in
        // Caso.
        TermosDeParceria t{k.percentual, k.minimo, k.nfKgsAcima, k.porKilo};
        EXPECT_DOUBLE_EQ(FreteParceiro(t, k.frete, k.peso), k.esperado) << k.peso << " kg, frete " << k.frete;
    }
}

// ---- "0002" ----------------------------------------------------------------------------------

TEST_F(ViasDeTexto, Via0002PaginaCurta)
{
    manifesto("00000011");
    // The two bills differ in weight, invoice value, CIF or FOB, number of invoices and
    // destination, so the golden page covers both forms of each.
    conhecimento("00000011", {1500, 0, 1234.5, 400, 3, "CIF", 2});
    conhecimento("00000011", {800, 0, 500, 200, 2, "FOB", 1, "30.000.000/0001-03"});
    ASSERT_TRUE(imprime("0002", false));
    EXPECT_EQ(dialogos, 1);
    ASSERT_EQ(docs.size(), 1);
    const print::TextSettings &s = docs[0].settings;
    EXPECT_EQ(s.lines, 66);
    EXPECT_EQ(s.columns, 132);
    EXPECT_EQ(s.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(s.printer, print::PrinterModel::Epson);
    EXPECT_EQ(s.title, "Viagem 00000001");
    EXPECT_TRUE(test::matchesGolden(todas(), QStringLiteral("manifests/printouts/tests/golden/0002.txt")));
}

TEST_F(ViasDeTexto, Via0002Com43ConhecimentosContinuaNaSegundaPagina)
{
    manifesto("00000011");
    conhecimentos("00000011", 43);
    ASSERT_TRUE(imprime("0002"));
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs[0].pages.size(), 2);   // no blank page
    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_EQ(em(p1, 3, 130, 3), "001");
    EXPECT_EQ(em(p1, 60, 1, 12), "REMETENTE UM");
    EXPECT_TRUE(p1.value(60).trimmed().isEmpty());   // line 61
    EXPECT_EQ(em(p2, 3, 130, 3), "002");
    EXPECT_EQ(em(p2, 19, 1, 12), "REMETENTE UM");
    EXPECT_EQ(em(p2, 20, 1, 132), QString(132, u'-'));
    EXPECT_EQ(em(p2, 21, 1, 17), "Total de NF(s) 43");
    EXPECT_EQ(em(p2, 21, 37, 23), "Total de CTRC(s)     43");
    EXPECT_EQ(em(p2, 34, 1, 26), "Data e Hora de Impressao: ");
    EXPECT_EQ(em(p2, 34, 27, 19), "20/06/2026 14:35:10");
}

// The closing block is never split: if its 15 lines do not fit below the last row, all of it moves
// to a new page under a full heading.
TEST_F(ViasDeTexto, Via0002TotaisQueNaoCabemVaoInteirosParaNovaPagina)
{
    // 34 rows end on line 52: the 15-line block would reach line 67
    manifesto("00000011");
    conhecimentos("00000011", 34);
    ASSERT_TRUE(imprime("0002"));
    ASSERT_EQ(docs[0].pages.size(), 2);
    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_EQ(em(p1, 52, 1, 12), "REMETENTE UM");
    EXPECT_TRUE(p1.value(52).trimmed().isEmpty());
    EXPECT_EQ(em(p2, 3, 130, 3), "002");
    EXPECT_EQ(em(p2, 19, 1, 132), QString(132, u'-'));
    EXPECT_EQ(em(p2, 20, 1, 17), "Total de NF(s) 34");
    // 33 rows (last on 51) keep the block on the page, ending on line 66
    docs.clear();
    // Unlinks the last bill. The remaining 33 rows end on 19 + 33 - 1 = 51, and 51 + 15 = 66 is
    // exactly the last line of the form.
    exec("DELETE FROM ViagemManifestoConhecimento WHERE Controle = '000000000034'");
    ASSERT_TRUE(imprime("0002"));
    ASSERT_EQ(docs[0].pages.size(), 1);
    EXPECT_EQ(em(grade(0), 66, 1, 26), "Data e Hora de Impressao: ");
}

// NULL terms print as 0, but a NULL limit is not treated as a limit of zero: otherwise 5000 kg
// would be charged by weight at a rate of nothing.
TEST_F(ViasDeTexto, Via0002ParceriaVaziaImprimeZeroEUsaOPercentual)
{
    exec("UPDATE FILIAL SET NfKgsAcima = NULL, ValorPorKilo = NULL, ValorMinimoParceria = 12.5 WHERE Filial = '07'");
    manifesto("00000011");
    conhecimento("00000011", {5000, 0, 1000, 300});
    ASSERT_TRUE(imprime("0002"));
    const QStringList g = grade(0);
    EXPECT_EQ(g[13].mid(56), "(%) PARCERIA.....: 10% DO FRETE TOTAL OU FRETE MINIMO DE R$ 12,5");
    EXPECT_EQ(g[14].mid(56), "(KGS) NF ACIMA DE: 0KG(s). - VALOR POR KILO, R$ 0");
    // 5000 kg over no limit: 10 % of 300,00, ending in column 132; the freight's last digit
    // in column 123 is not blanked by the share's pad
    EXPECT_EQ(em(g, 19, 114, 19), "    300,00    30,00");
    EXPECT_EQ(em(g, 21, 114, 19), "    300,00    30,00");
}

TEST_F(ViasDeTexto, Via0002BytesDaImpressora)
{
    manifesto("00000011");
    conhecimento("00000011", {});
    ASSERT_TRUE(imprime("0002"));
    // Works from the captured document, so the byte stream is checked without a printer. The hex
    // escapes in the expected prefix are split into separate literals because a following 2 or C
    // would be read as part of the escape. 0x42 is the form length, 66.
    const QByteArray b = print::escpBytes(docs.at(0));
    // reset, 6 lines per inch, 66-line form, condensed pitch
    EXPECT_TRUE(b.startsWith(QByteArray("\x1b@\x1b" "2\x1b" "C\x42\x1bP\x0f", 9))) << b.left(12).toHex().constData();
    // One page means one form feed, and it comes after the last line's CR LF, so the printer stops
    // at the top of the next form.
    EXPECT_EQ(b.count('\f'), 1);
    EXPECT_TRUE(b.endsWith("\r\n\f"));
    EXPECT_TRUE(b.contains("MANIFESTO DE VIAGEM"));
    // the company name at column 1, the title at column 57: 56 condensed cells of 7/120 inch
    EXPECT_TRUE(b.contains(QByteArray("\x1b$\x00\x00TRANSPORTES DEMO LTDA", 25)));
    // ESC $ counts in 1/60 inch, and a cell of 7/120 inch is 3.5 such units: 56 x 3.5 = 196.
    const int pos = int(std::lround(56 * 7 / 2.0));
    // The position is sent low byte first, here 0xC4 then 0x00. Appending it as single chars keeps
    // the zero byte, which a C string would end at.
    EXPECT_TRUE(b.contains(QByteArray("\x1b$") + char(pos & 0xff) + char(pos >> 8) + "MANIFESTO DE VIAGEM"));
}

// ---- the frame's answers ---------------------------------------------------------------------

TEST_F(ViasDeTexto, MolduraDizComoAImpressaoTerminou)
{
    manifesto("00000011");
    conhecimento("00000011", {});
    // set-up cancelled: nothing goes out
    aceitaDialogo = false;
    EXPECT_FALSE(imprime("0002"));
    EXPECT_TRUE(docs.isEmpty());
    aceitaDialogo = true;
    // a preview closed without printing is no print
    EXPECT_FALSE(imprime("0002", true, "SIM"));
    // The document did reach the output hook even though imprime returned false. Only the choice
    // made in the preview decides whether it counts as printed.
    ASSERT_EQ(docs.size(), 1);
    EXPECT_TRUE(docs[0].settings.preview.enabled);
    EXPECT_EQ(docs[0].settings.preview.caption, QString::fromUtf8("Visualização do Relatório de Manifesto de Viagem"));
    // printed from the preview
    int perguntas = 0;
    // Answers yes every time and counts the calls, so the test also shows that the question is put
    // exactly once.
    print::setTextPreviewChoiceHook([&perguntas](const print::TextDocument &) { return ++perguntas > 0; });
    EXPECT_TRUE(imprime("0002", true, "SIM"));
    EXPECT_EQ(perguntas, 1);
    // "0008" has no set-up dialog: a refusing dialog changes nothing
    aceitaDialogo = false;
    dialogos = 0;
    print::setTextPreviewChoiceHook(nullptr);
    EXPECT_TRUE(imprime("0008"));
    EXPECT_EQ(dialogos, 0);

    // the frame's result itself
    for (const bool escolhe : {false, true}) {
        print::setTextPreviewChoiceHook([escolhe](const print::TextDocument &) { return escolhe; });
        // The second constructor argument turns the preview on, so the outcome rests on the choice
        // hook alone. With it false, as in direto below, the result is ImpressaDireto.
        MolduraDoManifesto m({10, 40, false, false, QStringLiteral("t")}, true);
        const ResultadoDaVia r = m.imprime(1, [](MolduraDoManifesto &m) { m.texto(1, 1, QStringLiteral("x")); });
        EXPECT_EQ(r, escolhe ? ResultadoDaVia::ImpressaDaVisualizacao : ResultadoDaVia::NaoImpressa);
    }
    print::setTextPreviewChoiceHook(nullptr);
    MolduraDoManifesto direto({10, 40, false, true, QStringLiteral("t")}, false);
    // The refusal set for "0008" would otherwise still be in force for this print.
    aceitaDialogo = true;
    EXPECT_EQ(direto.imprime(0, [](MolduraDoManifesto &m) { m.direitaAntes(1, 3, QStringLiteral("abcdef")); }),
              ResultadoDaVia::ImpressaDireto);
    // right-aligned text never starts before column 1
    EXPECT_EQ(print::textGrid(docs.last().pages[0], docs.last().settings).value(0), "abcdef");
}

// ---- "0008" ----------------------------------------------------------------------------------

TEST_F(ViasDeTexto, Via0008UltimoNaLinha56LevaORodapeParaNovaPagina)
{
    manifesto("00000011");
    conhecimentos("00000011", 41, {100, 0, 1000, 50, 2, "CIF"});
    conhecimento("00000011", {200, 0, 1000, 40, 2, "FOB"});
    // Only the first bill gets a delivery date, so the golden file holds rows with and without
    // one.
    exec("UPDATE CONHECIMENTO SET DataDeEntrega = '2026-06-18 00:00:00' WHERE Controle = '000000000001'");
    ASSERT_TRUE(imprime("0008"));
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].settings.printer, print::PrinterModel::Grafico);
    EXPECT_EQ(docs[0].settings.columns, 138);
    EXPECT_TRUE(test::matchesGolden(todas(), QStringLiteral("manifests/printouts/tests/golden/0008.txt")));
    ASSERT_EQ(docs[0].pages.size(), 2);
    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_FALSE(p1[55].trimmed().isEmpty());   // the last bill on line 56
    EXPECT_EQ(em(p1, 57, 4, 134), QString(134, u'-'));
    EXPECT_EQ(em(p1, 60, 128, 10), "40,00  FOB");
    EXPECT_TRUE(p1.value(60).trimmed().isEmpty());
    // the short heading, then the footer's rule on line 13
    EXPECT_EQ(em(p2, 1, 137, 1), "2");
    EXPECT_EQ(em(p2, 11, 56, 19), "PROPRIETARIO....:  ");
    EXPECT_EQ(em(p2, 13, 4, 134), QString(134, u'-'));
    EXPECT_EQ(em(p2, 14, 4, 14), "Data Saida  : ");
    EXPECT_EQ(em(p2, 20, 36, 16), "MARIA EXPEDIDORA");
    EXPECT_EQ(em(p2, 21, 4, 134), QString(134, u'-'));
}

TEST_F(ViasDeTexto, Via0008TotaisQueNaoCabemVaoParaNovaPaginaComOCabecalhoCurto)
{
    // the last bill on line 63: with freight the totals would end on line 67
    manifesto("00000011");
    conhecimentos("00000011", 49, {100, 0, 1000, 50});
    ASSERT_TRUE(imprime("0008"));
    ASSERT_EQ(docs[0].pages.size(), 2);
    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_FALSE(p1[62].trimmed().isEmpty());
    EXPECT_TRUE(p1.value(63).trimmed().isEmpty());
    EXPECT_EQ(em(p2, 1, 137, 1), "2");
    EXPECT_TRUE(p2[11].trimmed().isEmpty());   // no column titles on the short heading
    EXPECT_EQ(em(p2, 13, 4, 134), QString(134, u'-'));
    EXPECT_EQ(em(p2, 14, 48, 25), "TOTAL DE CONHECIMENTOS ->");
    EXPECT_EQ(em(p2, 16, 135, 3), "FOB");
    // the footer follows on the same page
    EXPECT_EQ(em(p2, 17, 4, 134), QString(134, u'-'));
    EXPECT_EQ(em(p2, 18, 4, 14), "Data Saida  : ");
}

TEST_F(ViasDeTexto, Via0008SemFreteTotaisTerminamNa58)
{
    manifesto("00000011");
    conhecimentos("00000011", 42, {100, 0, 1000, 50});
    ASSERT_TRUE(imprime("0008", false));
    const QStringList p1 = grade(0);
    EXPECT_EQ(em(p1, 58, 48, 25), "TOTAL DE CONHECIMENTOS ->");
    EXPECT_EQ(p1[56 - 1].indexOf(QLatin1String("50,00")), -1);   // no freight column
    EXPECT_TRUE(p1.value(58).trimmed().isEmpty());
    EXPECT_EQ(linhaCom(p1, QStringLiteral("Frete Kilo")), 0);
    EXPECT_EQ(docs[0].pages.size(), 2);
}

TEST_F(ViasDeTexto, Via0008PesoTributadoEPaginasDeContinuacao)
{
    manifesto("00000011");
    conhecimento("00000011", {1234, 0, 1000, 50});      // no cubed weight: taxed = real
    conhecimento("00000011", {100, 250, 1000, 50});     // cubed weight counts
    conhecimentos("00000011", 99, {10, 0, 10, 1});
    ASSERT_TRUE(imprime("0008"));
    ASSERT_GE(docs[0].pages.size(), 3);
    const QStringList p1 = grade(0);
    EXPECT_EQ(em(p1, 15, 98, 13), "  1234   1234");
    EXPECT_EQ(em(p1, 16, 98, 13), "   100    250");
    for (int p = 1; p < 3; ++p) {
        const QStringList g = grade(p);
        EXPECT_EQ(em(g, 1, 137, 1), QString::number(p + 1));
        EXPECT_EQ(em(g, 13, 4, 9), "REMETENTE");
        EXPECT_EQ(em(g, 15, 4, 12), "REMETENTE UM");
        EXPECT_EQ(linhaCom(g, QStringLiteral("MANIFESTO DE VIAGEM")), 1);
    }
}

TEST_F(ViasDeTexto, Via0008EmPdf)
{
    manifesto("00000011");
    conhecimento("00000011", {321, 0, 999.9, 77.7, 4, "CIF"});
    ASSERT_TRUE(imprime("0008"));
    // Removes the directory and the PDF when the test ends, whether it passes or fails.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("0008.pdf"));
    ASSERT_TRUE(print::writeTextPdf(docs.at(0), pdf));
    const QString t = test::textoDoPdf(pdf);
    // Text pulled back out of the PDF. 999.9 and 77.7 must appear with two decimals and a comma,
    // and the seals and observations from SetUp must follow their labels.
    for (const char *esperado : {"TRANSPORTES DEMO LTDA", "MANIFESTO DE VIAGEM", "PAGINA........:", "ORIGEM", "DESTINO CPS",
                                 "REMETENTE UM", "999,90", "77,70", "TOTAL DE CONHECIMENTOS ->", "[*** LACRES ***] L-77 L-78",
                                 "[*** OBSERVACOES ***] CARGA FRAGIL", "CPF -> 101.202.303-01"})
        EXPECT_TRUE(t.contains(QLatin1String(esperado))) << esperado << "\n" << t.toStdString();
}

// ---- "0001" ----------------------------------------------------------------------------------

TEST_F(ViasDeTexto, ManifestoHP29ConhecimentosNumaPagina)
{
    manifesto("00000011");
    conhecimentos("00000011", 28, {100, 0, 1000, 50, 2, "CIF"});
    conhecimento("00000011", {100, 0, 1000, 25, 2, "FOB", 2});
    ASSERT_TRUE(imprime("0001"));
    ASSERT_EQ(docs[0].pages.size(), 1);
    EXPECT_EQ(docs[0].settings.title, "Viagem Numero 00000011");
    EXPECT_TRUE(test::matchesGolden(todas(), QStringLiteral("manifests/printouts/tests/golden/0001.txt")));
    const QStringList g = grade(0);
    EXPECT_EQ(em(g, 47, 86, 1), "+");
    EXPECT_EQ(em(g, 48, 1, 3), "---");
    EXPECT_EQ(em(g, 49, 103, 4), "0,00");     // no cubed weight
    // 29 invoices of 1000 make 29.000,00, and 28 x 50 + 25 makes the freight 1.425,00.
    EXPECT_EQ(em(g, 49, 108, 10), " 29.000,00");
    EXPECT_EQ(em(g, 49, 119, 10), "  1.425,00");
}

TEST_F(ViasDeTexto, ManifestoHP30ConhecimentosObservacoesNasDuasPaginas)
{
    manifesto("00000011");
    conhecimentos("00000011", 30, {100, 10, 1000, 50});
    ASSERT_TRUE(imprime("0001"));
    ASSERT_EQ(docs[0].pages.size(), 2);
    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_EQ(em(p1, 51, 1, 21), "[O B S E R V A C A O]");
    EXPECT_EQ(em(p1, 52, 1, 12), "CARGA FRAGIL");
    EXPECT_EQ(linhaCom(p1, QStringLiteral("Total de NF(s)")), 0);
    EXPECT_EQ(em(p2, 3, 130, 3), "002");
    EXPECT_EQ(em(p2, 19, 1, 12), "REMETENTE UM");
    EXPECT_EQ(em(p2, 21, 1, 17), "Total de NF(s) 30");
    // 30 bills with a cubed weight of 10 each.
    EXPECT_EQ(em(p2, 21, 99, 9), "   300,00");   // the cubed total
    EXPECT_GT(linhaCom(p2, QStringLiteral("[O B S E R V A C A O]")), 21);
}

TEST_F(ViasDeTexto, ManifestoHPVariantesPorInstalacao)
{
    manifesto("00000011");
    conhecimento("00000011", {400, 0, 1000, 100, 2, "CIF", 1, "20.000.000/0001-02", 12});
    conhecimento("00000011", {100, 0, 500, 60, 1, "FOB", 1, "30.000.000/0001-03", 7.2});
    struct Caso {
        const char *instalacao;
        bool frete;
        // what the summary line s = 22 and the lines below it carry
        QList<std::tuple<int, int, QString>> itens;
        // The signature moves down with the lines an installation adds under the totals: 31 with
        // no freight, 33 once CIF and FOB lines follow, 36 with the ICM and per-kilo lines too.
        int linhaDaAssinatura;
    };
    // "KELBUTO" shows freight net of ICMS: 100 - 12 = 88 CIF, 60 - 7.2 = 52.80 FOB, together
    // 140,80 with 19,20 taken off. Per real kilo that is 140.8 / 500 = 0,282. The cubed weight is
    // zero and the rate per cubed kilo prints 0,000.
    const Caso casos[] = {
        {"DEMONSTRACAO", false, {{22, 103, "0,00"}}, 31},
        {"DEMONSTRACAO", true, {{22, 123, "160,00"}, {23, 123, "100,00 CIF"}, {24, 124, "60,00 FOB"}}, 33},
        {"DOVELMARINO", true, {{22, 123, "160,00"}}, 32},
        {"QUENDORA", false, {{22, 106, "500"}, {22, 112, "1.500,00"}}, 31},
        {"KELBUTO", true,
         {{22, 123, "140,80"}, {23, 124, "88,00 CIF"}, {24, 124, "52,80 FOB"}, {25, 124, "19,20 ICM"},
          {26, 1, "Frete por Kilo Real...:"}, {26, 28, "0,282"}, {27, 1, "Frete por Kilo Cubado.:"}, {27, 28, "0,000"}},
         36},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacao);
        // The trade name selects the variant at print time, so one fixture can go through all of
        // them without new data.
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        docs.clear();
        ASSERT_TRUE(imprime("0001", k.frete));
        const QStringList g = grade(0);
        for (const auto &[l, col, texto] : k.itens)
            EXPECT_EQ(em(g, l, col, int(texto.size())), texto) << l << "," << col << ": " << g.value(l - 1).toStdString();
        EXPECT_EQ(em(g, 17, 124, 5) == "FRETE", k.frete);
        EXPECT_EQ(linhaCom(g, QStringLiteral("Assinatura do Expedidor")), k.linhaDaAssinatura);
        // CIF lands on column 130 in every variant that breaks the freight down, because the
        // amount before it is right-aligned: 100,00 starts on 123 and 88,00 on 124.
        EXPECT_EQ(em(g, 23, 130, 3) == "CIF", std::string(k.instalacao) != "DOVELMARINO" && k.frete);
    }
}

// The wildcard prints all manifests of the trip as one document. Thirty bills take two pages and
// the other two manifests one each, so four pages, numbered straight through rather than from 001
// for each manifest.
TEST_F(ViasDeTexto, ManifestoHPTresManifestosNumeradosNaSequencia)
{
    manifesto("00000011");
    manifesto("00000012");
    manifesto("00000013");
    conhecimentos("00000011", 30, {100, 0, 1000, 10, 1, "CIF"});
    conhecimento("00000012", {100, 0, 1000, 20, 1, "FOB"});
    conhecimento("00000013", {100, 0, 1000, 30, 1, "CIF"});
    conhecimento("00000013", {100, 0, 1000, 5, 1, "FOB"});
    ASSERT_TRUE(ImprimeManifesto("01", "00000001", "VIA", "%", "NAO", "0001", true));
    ASSERT_EQ(docs.size(), 1);
    ASSERT_EQ(docs[0].pages.size(), 4);
    const char *manifestos[] = {"00000011", "00000011", "00000012", "00000013"};
    for (int p = 0; p < 4; ++p) {
        const QStringList g = grade(p);
        EXPECT_EQ(em(g, 3, 130, 3), QStringLiteral("%1").arg(p + 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(em(g, 6, 125, 8), manifestos[p]);
    }
    // each manifest's CIF and FOB count its own bills
    const QStringList terceiro = grade(2), quarto = grade(3);
    // A manifest without CIF bills still prints its CIF line, with 0,00. Sums carried over from
    // the first manifest would show here as 300,00.
    EXPECT_EQ(em(terceiro, 22, 125, 8), "0,00 CIF");
    EXPECT_EQ(em(terceiro, 23, 124, 9), "20,00 FOB");
    EXPECT_EQ(em(quarto, 22, 124, 5), "35,00");
    EXPECT_EQ(em(quarto, 23, 124, 9), "30,00 CIF");
    EXPECT_EQ(em(quarto, 24, 125, 8), "5,00 FOB");
}

TEST_F(ViasDeTexto, ManifestoHPAvisoAoMotoristaComTelefonesDaInstalacao)
{
    // Points the home directory at a temporary one, so the Host.Ini written below is the file that
    // is read and the user's own stays untouched.
    test::TemporaryHome home;
    QFile ini(home.path() + QStringLiteral("/Host.Ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Manifesto]\r\nTelefoneDoAviso1=0800 111 2222\r\nTelefoneDoAviso2=0800 333 4444\r\n");
    // Closing flushes the file; without it the print could read an empty configuration.
    ini.close();
    manifesto("00000011");
    conhecimento("00000011", {});
    for (const char *instalacao : {"CABRUNEL", "DEMONSTRACAO"}) {
        SCOPED_TRACE(instalacao);
        shell::Config().NomeFantasia = QLatin1String(instalacao);
        docs.clear();
        ASSERT_TRUE(imprime("0001", false));
        const QStringList g = grade(0);
        const int obs = linhaCom(g, QStringLiteral("[O B S E R V A C A O]"));
        ASSERT_EQ(obs, 19 + 1 + 1 + 2 + 10 + 3);   // three lines below the print date line
        if (QLatin1String(instalacao) == QLatin1String("CABRUNEL")) {
            EXPECT_TRUE(g[obs].startsWith(QString::fromUtf8("Comunicamos a todos os Motoristas")));
            EXPECT_EQ(g[obs + 2], "VELTRIDA 24 HORAS");
            EXPECT_EQ(g[obs + 3], "0800 111 2222 OU 0800 333 4444");
            EXPECT_EQ(g[obs + 4], "CARGA FRAGIL");
            // The grid holds characters only, so bold has to be checked on the page's cells.
            const QList<print::TextCell> &cells = docs[0].pages[0].cells;
            EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const print::TextCell &c) {
                return c.text == QLatin1String("VELTRIDA 24 HORAS") && (c.style & print::Bold);
            }));
        } else {
            EXPECT_EQ(g[obs], "CARGA FRAGIL");
        }
    }
}

TEST_F(ViasDeTexto, Via0002TotaisSemValorParamOsSeguintes)
{
    manifesto("00000011");
    conhecimento("00000011", {100, 0, 700, 50, 4});
    conhecimento("00000011", {200, 0, 800, 60, 5});
    // no weight on any bill: the weight total has no value, so neither it nor the invoice total
    // prints; the totals before it and the freight sums still do
    exec("UPDATE CONHECIMENTO SET Peso = NULL");
    ASSERT_TRUE(imprime("0002"));
    const QStringList g = grade(0);
    EXPECT_EQ(em(g, 22, 1, 16), "Total de NF(s) 2");
    EXPECT_EQ(em(g, 22, 84, 8), "       9");
    EXPECT_TRUE(em(g, 22, 92, 22).trimmed().isEmpty()) << g[21].toStdString();
    EXPECT_EQ(em(g, 22, 114, 10), "    110,00");
}

} // namespace

